import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The simple-voucher list of both pages: the search field with the "+" button, then the coupon
// cards with pull-to-refresh and load-more ("Không có voucher nào" when there is none), the
// spinner while a first page loads.
ColumnLayout {
    id: root

    required property VoucherManagementCtrl controller
    readonly property alias list: cards

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.topMargin: 8
        spacing: 8
        QORVBuildSearch {
            id: search
            objectName: "voucherManagement_search"
            Layout.fillWidth: true
            hint: "promotion_inputSearch"
            borderColor: Theme.border
            hasText: root.controller.hasSearchText
            onSearch: root.controller.functionSearch(search.text)
        }
        QORVBaseOnAction {
            objectName: "voucherManagement_add"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            onTap: root.controller.add()
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: Theme.appPrimaryColor
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("../../promotion/voucherdetail/icons/add.svg")
                    size: 24
                    color: Theme.dialogColor
                }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        QORVSmartRefresher {
            anchors.fill: parent
            visible: !root.controller.isLoading
            enablePullUp: true
            refreshing: root.controller.isRefreshing
            loadingMore: root.controller.isLoadingMore
            onRefresh: root.controller.onRefresh()
            onLoadMore: root.controller.onLoadMore()
            ListView {
                id: cards
                objectName: "voucherManagement_cards"
                anchors.fill: parent
                clip: true
                spacing: 8
                leftMargin: 8
                rightMargin: 8
                topMargin: 4
                bottomMargin: 8
                model: root.controller.vouchers
                onContentYChanged: root.controller.onScrollOffset(cards.contentY - cards.originY)
                delegate: VoucherCouponCard {
                    id: card
                    required property int index
                    objectName: "voucherCoupon_" + card.index
                    width: cards.width - 16
                    onTapped: root.controller.openRow(card.index)
                }
            }
        }
        QORVListEmpty {
            objectName: "voucherManagement_empty"
            anchors.centerIn: parent
            width: parent.width
            visible: !root.controller.isLoading && cards.count === 0
            message: root.controller.emptyText
            translate: false
        }
        QQC2.BusyIndicator {
            anchors.centerIn: parent
            width: 20
            height: 20
            padding: 0
            visible: root.controller.isLoading
            running: visible
        }
        QORVViewMorePage {
            objectName: "voucherManagement_viewMore"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            flickable: cards
            wanted: root.controller.isShowToTop
        }
    }
}
