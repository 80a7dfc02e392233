pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ReceiptPayment

// The cash-book list: the bar, the summary card (period, balance, the two totals), the type tabs,
// the search, the days with their entries and the two buttons "Khoản thu" and "Khoản chi". On a
// tablet or desktop the left column of the page.
Rectangle {
    id: root
    objectName: "receiptPaymentPageM"
    required property ReceiptPaymentCtrl controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "receiptPaymentPage_appBar"
            Layout.fillWidth: true
            title: root.controller.title
        }

        ReceiptPaymentSummary {
            Layout.fillWidth: true
            Layout.margins: 8
            controller: root.controller
        }

        ReceiptPaymentTabBar {
            Layout.fillWidth: true
            controller: root.controller
        }

        QORVBuildSearch {
            id: search
            objectName: "receiptPaymentPage_search"
            Layout.fillWidth: true
            Layout.margins: 8
            borderColor: Theme.border
            borderRadius: 8
            hint: "receiptPayment_searchReceiptPayment"
            hasText: root.controller.searchText.length > 0
            onSearch: root.controller.onSearch(search.text)
            Component.onCompleted: search.text = root.controller.searchText
        }

        BaseGetWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            QORVSmartRefresher {
                objectName: "receiptPaymentPage_refresher"
                anchors.fill: parent
                enablePullUp: true
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "receiptPaymentPage_list"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    model: root.controller.rows
                    delegate: ReceiptPaymentDayRow {
                        width: list.width
                        onDayTapped: (row) => {
                            Qt.inputMethod.hide()
                            root.controller.tapDay(row)
                        }
                        onEntryTapped: (row) => {
                            Qt.inputMethod.hide()
                            root.controller.tapEntry(row)
                        }
                    }
                }
            }
            // Desktop only: scrolls the list to its end.
            QORVViewMorePage {
                objectName: "receiptPaymentPage_seeMore"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 50
                flickable: list
                wanted: root.controller.hasEntries
            }
        }

        // "Khoản thu" (outlined) and "Khoản chi" (filled), of equal width.
        Rectangle {
            objectName: "receiptPaymentPage_actions"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            color: "white"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                QORVButtonBorder {
                    objectName: "receiptPaymentPage_createReceive"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 40
                    text: "receiptPayment_createReceive"
                    textColor: Theme.appPrimaryColor
                    borderColor: Theme.appPrimaryColor
                    onTap: {
                        Qt.inputMethod.hide()
                        root.controller.onCreateReceipt()
                    }
                }
                QORVElevatedButton {
                    objectName: "receiptPaymentPage_createPayment"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 40
                    text: "receiptPayment_createPayment"
                    color: Theme.appPrimaryColor
                    onPressed: {
                        Qt.inputMethod.hide()
                        root.controller.onCreatePayment()
                    }
                }
            }
        }
    }
}
