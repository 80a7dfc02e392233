pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One employee (an EmployeeRowView record): the icon, the name in bold with the role chips under
// it, and the switch of the right to open shifts. The switch shows the record's value: moving it
// asks the change, and it shows the new value only once the list took it.
Item {
    id: root
    required property var record
    required property int index
    signal toggled(bool on)
    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Theme.bannerSurface
            QORVIcon {
                anchors.centerIn: parent
                source: Qt.resolvedUrl("icons/person.svg")
                color: Theme.appPrimaryColor
                size: 22
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.record.name ?? ""
                color: Theme.primaryDark
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
                elide: Text.ElideRight
            }
            ListView {
                objectName: root.objectName + "_roles"
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                visible: count > 0
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                interactive: contentWidth > width
                model: root.record.roles ?? []
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    width: roleText.implicitWidth + 12
                    height: 22
                    radius: 11
                    color: Theme.surfaceMuted
                    Text {
                        id: roleText
                        anchors.centerIn: parent
                        text: chip.modelData
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }
            }
        }
        QQC2.Switch {
            id: toggle
            objectName: root.objectName + "_switch"
            checked: root.record.havePermission === true
            onToggled: {
                const wanted = toggle.checked
                // Back to the list's value: the change shows once it is taken.
                toggle.checked = Qt.binding(() => root.record.havePermission === true)
                root.toggled(wanted)
            }
        }
    }
}
