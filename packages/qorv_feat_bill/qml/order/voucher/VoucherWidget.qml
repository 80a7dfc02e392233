import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The promotion row of the order panel: the promotions applied to the bill (or an invitation to
// pick one) with an edit pen, and under it the money they take off. Drawn only while the display
// configuration has an active "KM/BH" entry, the cart has lines and the store applies promotions;
// a tap opens the voucher page for the bill.
Column {
    id: root
    objectName: "voucherWidget"
    required property CreateOrderCtrl controller
    property var regions: ({})

    readonly property var entry: root.regions["KM/BH"]
    readonly property bool shown: root.entry !== undefined && root.entry.active === true
                                  && root.controller.listProductOrder.count > 0 && root.controller.voucherApply
    // The applied promotions as records. The list is read again whenever the controller says its
    // vouchers changed (the caption notifies with them) or their count moves.
    readonly property var vouchers: {
        root.controller.voucherNames
        const list = root.controller.listVoucher
        const all = []
        for (let i = 0; i < list.count; ++i)
            all.push(list.get(i))
        return all
    }
    // A first promotion without conditions makes the row report an invalid promotion instead.
    readonly property bool valid: root.vouchers.length > 0 && root.vouchers[0].conditions !== undefined
                                  && root.vouchers[0].conditions.length > 0
    readonly property string names: root.vouchers.map(v => v.name).join(", ")

    width: parent ? parent.width : 360

    // The block rather than the row itself hides, so a holder that shows its children (a stack
    // view) cannot bring it back.
    Column {
        objectName: "voucherWidget_block"
        visible: root.shown
        width: parent.width

        Item {
            objectName: "voucherWidget_row"
            width: parent.width
            height: Math.max(44, rowLayout.implicitHeight + 12)
            RowLayout {
                id: rowLayout
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                Text {
                    objectName: "voucherWidget_title"
                    text: root.entry !== undefined && root.entry.displayName.length > 0 ? root.entry.displayName
                                                                                        : Tr.t("order_promotion")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.success
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                }
                Text {
                    objectName: "voucherWidget_state"
                    visible: !root.valid
                    Layout.maximumWidth: root.width * 0.6
                    text: Tr.t(root.vouchers.length === 0 ? "order_selectPromo" : "order_voucherError")
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: root.vouchers.length === 0 ? Theme.textHint : Theme.error
                }
                CuponClipper {
                    objectName: "voucherWidget_tag"
                    visible: root.valid
                    Layout.maximumWidth: root.width * 0.6
                    Layout.preferredWidth: tagText.implicitWidth + 24
                    Layout.preferredHeight: 28
                    gap: 6
                    color: Theme.successSurface
                    Text {
                        id: tagText
                        objectName: "voucherWidget_names"
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: root.names
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.success
                    }
                }
                QORVIcon {
                    source: QORVAssets.pen
                    color: Theme.textHint
                    size: 18
                }
            }
            MouseArea {
                objectName: "voucherWidget_tap"
                anchors.fill: parent
                onClicked: {
                    if (TapGuard.accept(parent))
                        root.controller.openVouchers()
                }
            }
        }
        QORVMultiInforLine {
            objectName: "voucherWidget_discount"
            visible: root.controller.discountAmount !== 0
            width: parent.width
            label: "order_totalAmountVoucher"
            value: Math.abs(root.controller.discountAmount)
            isMoney: true
            isMinus: true
        }
    }
}
