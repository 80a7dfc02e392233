import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A labelled money field of the editor: the label above, the amount as money text in the field
// (the controller reformats what is typed).
ColumnLayout {
    id: root
    objectName: "invoiceMoneyField"
    property string label
    property string value
    signal valueEdited(string text)
    spacing: 4

    Text {
        objectName: root.objectName + "_label"
        text: Tr.t(root.label)
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }
    QORVTextInput {
        id: field
        objectName: root.objectName + "_input"
        Layout.fillWidth: true
        autofocus: false
        text: root.value
        editor.inputMethodHints: Qt.ImhFormattedNumbersOnly
        onEdited: (text) => root.valueEdited(text)
    }
}
