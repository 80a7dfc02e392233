import QtQuick
import Qorv.Core
import Qorv.Shared

// The rounded search field (buildSearch), a QORVTextInput 40 high with a white fill, black text,
// no autofocus, a blue search icon before the text and a clear button after it while `hasText`.
// Each change goes through the shared one-second debouncer (at once when `isOnline` is false); the
// step runs `search` and then sets `hasText`. The clear button empties the field and searches at
// once.
Item {
    id: root
    objectName: "buildSearch"
    property alias text: input.text
    property bool hasText: false
    property bool isOnline: true
    property color borderColor: "white"
    property color hintColor: Theme.textHint
    property string hint: "label_hintSearch"
    property real borderRadius: 25
    property real verticalPadding: 12
    readonly property alias editor: input.editor
    signal search()

    function runStep() {
        root.search()
        root.hasText = input.text.length > 0
    }
    function clear() {
        SearchDebounce.cancel()
        input.text = ""
        root.hasText = false
        root.search()
    }

    implicitWidth: 320
    implicitHeight: 40 + 2 * verticalPadding

    QORVTextInput {
        id: input
        objectName: root.objectName + "_input"
        anchors.fill: parent
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        // Fully rounded ends at most.
        borderRadius: Math.min(root.borderRadius, height / 2)
        borderColor: root.borderColor
        hint: root.hint
        hintColor: root.hintColor
        fillColor: "white"
        textColor: "black"
        autofocus: false
        prefixIcon: Component {
            QORVIcon {
                glyph: "search"
                color: Theme.appPrimaryColor
                size: 20
            }
        }
        suffixIcon: root.hasText ? clearButton : null
        onEdited: SearchDebounce.onTextChange(root, () => root.runStep(), root.isOnline)
    }
    // Inside QORVTextInput the field is `editor`; tests and callers find it by this name.
    Binding {
        target: input.editor
        property: "objectName"
        value: root.objectName + "_field"
    }

    Component {
        id: clearButton
        Item {
            objectName: root.objectName + "_clear"
            width: 32
            height: 32
            QORVIcon {
                anchors.centerIn: parent
                glyph: "close"
                color: "grey"
                size: 18
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.clear()
            }
        }
    }
}
