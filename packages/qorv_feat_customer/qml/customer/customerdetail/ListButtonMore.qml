pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The action menu of the customer detail, in the small sheet titled "Thao tác": recharge, add and
// subtract points, exchange points (customers only), then delete. Each row is 50 high with its
// icon and text and a divider under it.
QORVBottomSheet {
    id: root
    objectName: "customerDetailMenu"
    readonly property CustomerDetailCtrl ctrl: root.controller

    Column {
        id: menuColumn
        width: parent ? parent.width : 0
        Repeater {
            model: root.ctrl ? root.ctrl.menuEntries : []
            delegate: Item {
                id: row
                required property var modelData
                objectName: "customerDetailMenu_" + row.modelData.id
                width: menuColumn.width
                height: 50
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12
                    QORVIcon {
                        source: row.modelData.icon
                        color: Theme.textMuted
                    }
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t(row.modelData.text)
                        color: Theme.textHeading
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        elide: Text.ElideRight
                    }
                }
                QORVDivider {
                    anchors.bottom: parent.bottom
                    width: row.width
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept("customerDetailMenu/" + row.modelData.id))
                            root.ctrl.menuAction(row.modelData.id)
                    }
                }
            }
        }
    }
}
