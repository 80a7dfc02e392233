pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One permission group of the tree: its tri-state box, its text and, when it has children, an
// arrow; a tap on the row shows or hides the children, indented under it. The boxes only
// forward their taps: their state comes from the record alone.
QORVCardBase {
    id: root
    required property var record
    required property int index
    getShadow: false
    colorBorder: Theme.border
    height: column.implicitHeight + 8

    readonly property var children_: root.record.children ?? []
    signal groupTapped()
    signal childTapped(int child)
    signal rowTapped()

    function stateOf(checked) {
        return checked === true ? Qt.Checked : (checked === false ? Qt.Unchecked : Qt.PartiallyChecked)
    }

    ColumnLayout {
        id: column
        x: 4
        y: 4
        width: parent.width - 8
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(44, groupText.implicitHeight + 12)
            MouseArea {
                objectName: "permissionItem_" + root.index + "_row"
                anchors.fill: parent
                onClicked: root.rowTapped()
            }
            RowLayout {
                anchors.fill: parent
                spacing: 4
                Item {
                    implicitWidth: 40
                    implicitHeight: 40
                    QQC2.CheckBox {
                        objectName: "permissionItem_" + root.index + "_box"
                        anchors.centerIn: parent
                        tristate: true
                        checkState: root.stateOf(root.record.checked)
                        nextCheckState: function() { return checkState }
                    }
                    MouseArea {
                        objectName: "permissionItem_" + root.index + "_tick"
                        anchors.fill: parent
                        onClicked: root.groupTapped()
                    }
                }
                Text {
                    id: groupText
                    objectName: "permissionItem_" + root.index + "_text"
                    Layout.fillWidth: true
                    text: root.record.text ?? ""
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                }
                Text {
                    visible: root.children_.length > 0
                    text: root.record.collapsed ? "▴" : "▾"
                    color: Theme.textSecondary
                    font.pixelSize: 18
                    Layout.rightMargin: 8
                }
            }
        }
        Repeater {
            model: root.record.collapsed ? root.children_ : []
            delegate: Item {
                id: childRow
                required property var modelData
                required property int index
                Layout.fillWidth: true
                implicitHeight: Math.max(40, childText.implicitHeight + 12)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    spacing: 4
                    Item {
                        implicitWidth: 40
                        implicitHeight: 40
                        QQC2.CheckBox {
                            objectName: "permissionItem_" + root.index + "_child_" + childRow.index + "_box"
                            anchors.centerIn: parent
                            tristate: true
                            checkState: root.stateOf(childRow.modelData.checked)
                            nextCheckState: function() { return checkState }
                        }
                        MouseArea {
                            objectName: "permissionItem_" + root.index + "_child_" + childRow.index + "_tick"
                            anchors.fill: parent
                            onClicked: root.childTapped(childRow.index)
                        }
                    }
                    Text {
                        id: childText
                        objectName: "permissionItem_" + root.index + "_child_" + childRow.index + "_text"
                        Layout.fillWidth: true
                        text: childRow.modelData.text ?? ""
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        color: Theme.textBody
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }
            }
        }
    }
}
