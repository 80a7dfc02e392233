import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core
import Qorv.Shared

// The filled one-line text field of the view builders (buildTextInput): the translated hint,
// 10 of inner padding, the text centred vertically, an outline of `borderColor` at rest and with
// the focus alike, white under the mouse. `prefixIcon` and `suffixIcon` are components shown
// before and after the text. The field is `editor`; its text is `text`.
Rectangle {
    id: root
    objectName: "textInput"

    property alias text: field.text
    property string hint
    property color borderColor: Theme.border
    property color hintColor: Theme.textHint
    property color textColor: "black"
    property color fillColor: "white"
    property real borderRadius: 5
    property Component prefixIcon: null
    property Component suffixIcon: null
    property bool readOnly: false
    // The field takes the focus when it is first shown, unless the caller says otherwise.
    property bool autofocus: true
    property real fontSize: 14
    readonly property alias editor: field

    // Each new text the user typed.
    signal edited(string text)
    signal tapped()

    implicitWidth: 240
    implicitHeight: 40
    radius: root.borderRadius
    color: hover.hovered ? "white" : root.fillColor
    border.width: 1
    border.color: root.borderColor

    HoverHandler {
        id: hover
    }

    ComponentHost {
        id: prefix
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        component: root.prefixIcon
    }
    ComponentHost {
        id: suffix
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        component: root.suffixIcon
    }

    QQC2.TextField {
        id: field
        objectName: root.objectName + "_field"
        anchors.left: root.prefixIcon ? prefix.right : parent.left
        anchors.right: root.suffixIcon ? suffix.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        leftPadding: 10
        rightPadding: 10
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        background: null
        color: root.textColor
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        placeholderText: Tr.t(root.hint)
        placeholderTextColor: root.hintColor
        Material.accent: Theme.appPrimaryColor
        selectionColor: Theme.textSelection
        selectedTextColor: root.textColor
        selectByMouse: true
        readOnly: root.readOnly
        inputMethodHints: Qt.ImhNone
        onTextEdited: root.edited(field.text)
        onReleased: root.tapped()
    }

    Component.onCompleted: {
        if (root.autofocus)
            field.forceActiveFocus()
    }
}
