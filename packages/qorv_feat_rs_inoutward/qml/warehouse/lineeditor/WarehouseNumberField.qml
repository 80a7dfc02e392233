import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// A bordered number box with its label on the top edge (a red " *" when required): digits and
// "." only, at most 18 characters; every edit is handed on through edited(text).
Item {
    id: root

    property string label
    property string text
    property bool isRequired: false
    property bool readOnly: false
    property bool centerText: true

    signal edited(string text)

    implicitHeight: 56
    implicitWidth: 160

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        radius: 8
        color: "white"
        border.width: 1
        border.color: Theme.fieldBorder

        QQC2.TextField {
            id: field
            objectName: root.objectName + "_input"
            anchors.fill: parent
            anchors.leftMargin: root.centerText ? 4 : 16
            anchors.rightMargin: 4
            background: null
            readOnly: root.readOnly
            text: root.text
            maximumLength: 18
            horizontalAlignment: root.centerText ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9.,]*/ }
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 15
            onTextEdited: root.edited(field.text)
        }
    }

    Rectangle {
        x: 10
        width: caption.implicitWidth + 8
        height: caption.implicitHeight
        color: "white"
        Text {
            id: caption
            anchors.centerIn: parent
            textFormat: Text.StyledText
            text: Tr.t(root.label) + (root.isRequired ? " <font color=\"" + Theme.error + "\">*</font>" : "")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }
}
