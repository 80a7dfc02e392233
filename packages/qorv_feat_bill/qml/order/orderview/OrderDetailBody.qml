import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The bill detail under its app bar: the scrolling list (the bill card, one card per line, the
// money and note cards) and the action bar with its menu, all read from `ctrl`.
// Not a bound document: Qt 6.4 refuses to make a bound ListView header and footer.
ColumnLayout {
    id: body
    objectName: "orderDetail_content"

    required property OrderDetailCtrl ctrl
    readonly property real margin: AppConfig.isTabletDevice ? 8 : 12
    // The menu's icons by the names the controller gives its rows.
    readonly property var menuIcons: ({
        edit: QORVAssets.pen,
        add: Qt.resolvedUrl("../createorder/icons/add.svg"),
        payment: Qt.resolvedUrl("../createorder/icons/payment.svg"),
        print: Qt.resolvedUrl("../createorder/icons/receipt.svg"),
        cancel: Qt.resolvedUrl("../createorder/icons/cancel.svg")
    })

    spacing: 0

    ListView {
        id: list
        objectName: "orderDetail_list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: body.ctrl.listProductOrder

        header: Item {
            width: list.width
            implicitHeight: billCard.implicitHeight + body.margin
            height: implicitHeight
            OrderDetailBillCard {
                id: billCard
                x: body.margin
                y: body.margin
                width: parent.width - 2 * body.margin
                height: implicitHeight
                ctrl: body.ctrl
            }
        }
        delegate: OrderDetailLineCard {
            x: body.margin
            width: list.width - 2 * body.margin
            height: implicitHeight
            ctrl: body.ctrl
            count: list.count
        }
        footer: Column {
            x: body.margin
            width: list.width - 2 * body.margin
            topPadding: body.margin
            spacing: body.margin
            OrderDetailMoneyCard {
                width: parent.width
                height: implicitHeight
                ctrl: body.ctrl
            }
            Rectangle {
                objectName: "orderDetail_noteCard"
                visible: body.ctrl.order.description.length > 0
                width: parent.width
                height: note.implicitHeight + 24
                radius: 8
                color: "white"
                Column {
                    id: note
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 6
                    Text {
                        text: Tr.t("bills_description")
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                    }
                    Text {
                        objectName: "orderDetail_note"
                        width: parent.width
                        text: body.ctrl.order.description
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                    }
                }
            }
            Item {
                width: 1
                height: 10
            }
        }
    }

    OrderBottomContainer {
        Layout.fillWidth: true
        // The phone's bottom edge keeps at least 12 free.
        Layout.bottomMargin: AppConfig.isTabletDevice ? 0 : 12
        Layout.preferredHeight: bar.implicitHeight

        QORVMultiButton {
            id: bar
            readonly property var look: body.ctrl.actionBar
            width: parent.width
            enabled: !body.ctrl.isBusy
            text: bar.look.main.text
            isShowSecond: bar.look.outlined !== null && bar.look.outlined !== undefined
            secondText: bar.isShowSecond ? bar.look.outlined.text : ""
            isShowMore: bar.look.showsMenu
            menuHeight: 300
            menuItems: [
                Column {
                    objectName: "orderDetail_menu"
                    width: parent ? parent.width : 0
                    Repeater {
                        model: body.ctrl.menuItems
                        delegate: OrderDetailMenuItem {
                            required property var modelData
                            required property int index
                            objectName: "orderDetail_menuItem_" + index
                            width: parent ? parent.width : 0
                            text: modelData.text
                            icon: body.menuIcons[modelData.icon]
                            danger: modelData.danger
                            onTap: body.ctrl.runAction(modelData.action)
                        }
                    }
                }
            ]
            onPressed: body.ctrl.runAction(bar.look.main.action)
            onSecond: body.ctrl.runAction(bar.look.outlined.action)
        }
    }
}
