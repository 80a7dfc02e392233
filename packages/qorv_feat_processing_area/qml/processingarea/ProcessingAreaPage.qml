pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ProcessingArea

// The store's processing areas: the search beside the add button, then one card per area with
// pull-to-refresh and load-more, or the empty text ("Không tìm thấy khu vực" after a search). On
// a phone it is the list route's page; on a wide screen the left pane beside the detail. On a
// desktop the "see more" pill scrolls to the end of the list.
Rectangle {
    id: root
    objectName: "processingAreaPage"
    required property ProcessingAreaCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "processingAreaPage_appBar"
            Layout.fillWidth: true
            title: "processingArea_listProcessingArea"
        }
        QORVNoInternetBanner {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            ProcessingAreaSearch {
                objectName: "processingAreaPage_search"
                Layout.fillWidth: true
                controllerHasText: root.controller.hasSearchText
                controllerText: root.controller.searchText
                onSearched: (text) => root.controller.functionSearch(text)
            }
            QORVCreateButton {
                objectName: "processingAreaPage_add"
                onTap: root.controller.goToDetail(-1)
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "processingAreaPage_refresher"
                anchors.fill: parent
                visible: list.count > 0
                enablePullUp: true
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "processingAreaPage_list"
                    anchors.fill: parent
                    clip: true
                    spacing: 16
                    topMargin: 4
                    leftMargin: 16
                    rightMargin: 16
                    model: root.controller.areas
                    delegate: ProcessingAreaCard {
                        id: card
                        required property var record
                        required property int index
                        objectName: "processingAreaCard_" + card.index
                        width: list.width - 32
                        name: card.record.name ?? ""
                        onTap: root.controller.goToDetail(card.index)
                    }
                }
            }
            Text {
                objectName: "processingAreaPage_empty"
                visible: list.count === 0
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Tr.t(root.controller.isSearching ? "processingArea_processingAreaNotFound"
                                                       : "processingArea_processingAreaEmpty")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
    }

    QORVViewMorePage {
        objectName: "processingAreaPage_viewMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 8
        flickable: list
        wanted: list.count > 0
    }
}
