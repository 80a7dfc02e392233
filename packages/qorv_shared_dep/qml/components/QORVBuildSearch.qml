import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core
import Qorv.Shared

// The rounded search field. Each change goes through the shared one-second debouncer (at once
// when `isOnline` is false); the step runs `search` and then sets `hasText`. While `hasText`
// a clear button empties the field and searches at once.
Item {
    id: root
    objectName: "buildSearch"
    property alias text: field.text
    property bool hasText: false
    property bool isOnline: true
    property color borderColor: "white"
    property color hintColor: "#8A000000"
    property string hint: "label_hintSearch"
    property real borderRadius: 20
    property real verticalPadding: 0
    signal search()

    function runStep() {
        root.search()
        root.hasText = field.text.length > 0
    }
    function clear() {
        SearchDebounce.cancel()
        field.text = ""
        root.hasText = false
        root.search()
    }

    implicitWidth: 320
    implicitHeight: 40 + 2 * verticalPadding

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        radius: Math.min(root.borderRadius, height / 2)
        color: "white"
        border.width: 1
        border.color: root.borderColor

        QORVIcon {
            id: searchIcon
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            glyph: "search"
            color: "#0074BD"
            size: 20
        }
        QQC2.TextField {
            id: field
            objectName: root.objectName + "_field"
            anchors.left: searchIcon.right
            anchors.right: clearButton.visible ? clearButton.left : parent.right
            anchors.leftMargin: 4
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            topPadding: 0
            bottomPadding: 0
            leftPadding: 4
            rightPadding: 4
            verticalAlignment: TextInput.AlignVCenter
            background: null
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            placeholderText: Tr.t(root.hint)
            placeholderTextColor: root.hintColor
            onTextEdited: SearchDebounce.onTextChange(root, () => root.runStep(), root.isOnline)
        }
        Item {
            id: clearButton
            objectName: root.objectName + "_clear"
            visible: root.hasText
            width: 32
            height: parent.height
            anchors.right: parent.right
            anchors.rightMargin: 4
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
