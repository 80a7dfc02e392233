import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The voucher page: the promotions offered for the bill (one card per condition shown), the
// search over them, the footer with the discount text, the VAT rate of the voucher discount and
// the apply button. Opened in the order sheet with its controller, which closes it. (Not a
// bound-component file: its body and the discount-text sheet are made by other holders.)
QORVBottomSheet {
    id: root
    objectName: "voucherPage"
    property VoucherCtrl ctrl: null

    title: "order_promoCode"
    backgroundColor: Theme.scaffoldBackgroundColor
    Component.onCompleted: root.ctrl = root.controller

    Loader {
        objectName: "voucherPage_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 8
            CreateOrderSearch {
                objectName: "voucherPage_search"
                Layout.fillWidth: true
                onSearched: (text) => root.ctrl.search(text)
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                QORVSmartRefresher {
                    objectName: "voucherPage_refresher"
                    anchors.fill: parent
                    enablePullUp: true
                    refreshing: root.ctrl.isRefreshing
                    loadingMore: root.ctrl.isLoadingMore
                    onRefresh: root.ctrl.refresh()
                    onLoadMore: root.ctrl.loadMore()
                    ListView {
                        id: list
                        objectName: "voucherPage_list"
                        anchors.fill: parent
                        clip: true
                        spacing: 8
                        // Room for the cards' notches and shadows at both ends.
                        topMargin: 4
                        bottomMargin: 4
                        boundsBehavior: Flickable.DragOverBounds
                        model: root.ctrl.cards
                        delegate: VoucherCard {
                            id: card
                            required property int index
                            required property var model
                            objectName: "voucherPage_card_" + card.index
                            width: list.width - 16
                            x: 8
                            name: card.model.name
                            desc: card.model.desc
                            discountText: card.model.type === 102 || card.model.conditionType === 102 ? ""
                                : root.ctrl.discountCaption(card.model.discountPercent, card.model.discountValue)
                            expiryText: root.ctrl.expiryCaption(card.model.endTime)
                            enabled: card.model.enabled
                            ticked: card.model.ticked
                            radio: card.model.radio
                            hasProducts: card.model.hasProducts
                            linkActive: card.model.giftLinkActive
                            giftLines: card.model.giftLines
                            onTickTapped: root.ctrl.tapVoucher(card.model.voucherRow)
                            onLinkTapped: root.ctrl.tapGiftLink(card.model.voucherRow)
                        }
                    }
                }
                Row {
                    objectName: "voucherPage_empty"
                    visible: list.count === 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 24
                    spacing: 8
                    QORVIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("icons/discount.svg")
                        color: Theme.textHint
                        size: 24
                    }
                    Text {
                        objectName: "voucherPage_emptyText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("order_voucherEmpty")
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        color: Theme.textDefault
                    }
                }
            }
            VoucherPageFooter {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 8
                ctrl: root.ctrl
                onEditDiscountText: discountTextPopup.open()
            }
        }
    }

    QORVSheetPopup {
        id: discountTextPopup
        objectName: "voucherPage_discountTextPopup"
        sheet: Component {
            VoucherDiscountTextSheet {
                textModel: root.ctrl.discountController
            }
        }
    }
}
