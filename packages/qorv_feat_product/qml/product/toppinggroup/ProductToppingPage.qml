import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// "/product_topping" and the topping-group tab or pane of the product management page: the
// search with "+" beside it, the groups as cards with their topping and link counts (pull to
// refresh, pull up for the next page) and, with no group, the empty or no-result message. A card
// or "+" opens the form: its route on a phone, the pane beside the list on a tablet or desktop.
Item {
    id: root
    objectName: "productToppingPage"
    required property ProductToppingCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }
    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 8
                QORVBuildSearch {
                    id: search
                    objectName: "productToppingPage_search"
                    Layout.fillWidth: true
                    verticalPadding: 0
                    borderColor: Theme.border
                    borderRadius: 8
                    hint: "label_hintSearch"
                    hasText: root.controller.hasSearchText
                    onSearch: root.controller.functionSearch(search.text)
                }
                QORVCreateButton {
                    id: add
                    objectName: "productToppingPage_add"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    // A second tap while the form opens opens no second form.
                    onTap: {
                        if (TapGuard.accept(add))
                            root.controller.goToToppingGroupDetail()
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                QORVSmartRefresher {
                    objectName: "productToppingPage_refresher"
                    anchors.fill: parent
                    enablePullUp: true
                    refreshing: root.controller.isRefreshing
                    loadingMore: root.controller.isLoadingMore
                    onRefresh: root.controller.onRefresh()
                    onLoadMore: root.controller.onLoadMore()

                    ListView {
                        id: list
                        objectName: "productToppingPage_list"
                        anchors.fill: parent
                        clip: true
                        spacing: 8
                        topMargin: 4
                        bottomMargin: 12
                        model: root.controller.groups
                        delegate: ToppingGroupCard {
                            id: card
                            required property var record
                            required property int index
                            objectName: "toppingGroupCard_" + card.index
                            x: 12
                            width: list.width - 24
                            name: card.record.name ?? ""
                            optionText: root.controller.optionText(card.record.numberOption ?? 0)
                            linkText: root.controller.linkText(card.record.numberProductLink ?? 0)
                            onTapped: {
                                if (TapGuard.accept(card))
                                    root.controller.openRow(card.index)
                            }
                        }
                    }
                }
                // The first page on its way: a spinner where the cards will be.
                QQC2.BusyIndicator {
                    objectName: "productToppingPage_loading"
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    padding: 0
                    visible: list.count === 0 && root.controller.isLoading
                    running: visible
                }
                QORVListEmpty {
                    objectName: "productToppingPage_empty"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: list.count === 0 && !root.controller.isLoading && !root.controller.isLoadingOverlay
                    translate: false
                    message: root.controller.emptyText
                }
            }
        }
    }
}
