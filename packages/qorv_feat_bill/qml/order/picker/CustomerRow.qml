import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One customer of the picker: an account icon, the name and, when there is one, the phone
// number in grey.
Item {
    id: root
    required property var record
    signal tapped()

    implicitHeight: Math.max(56, column.implicitHeight + 16)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12
        QORVIcon {
            glyph: "person"
            color: Theme.appPrimaryColor
            size: 28
        }
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.record.name
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Medium
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Text {
                objectName: root.objectName + "_phone"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.record.phoneNumber
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.textHint
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 52
        anchors.rightMargin: 8
        height: 1
        color: Theme.border
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root))
                root.tapped()
        }
    }
}
