import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The product-group page of the selling screen, in its sheet: the search field, the groups as a
// grid of chips (pull to refresh, pull up for more), then "Bỏ qua" and "Áp dụng". The sheet is
// given the group shown (`groupId`); its own controller is made when the page is built and closes
// the sheet with the chosen group's id.
QORVBottomSheet {
    id: root
    objectName: "categoryPage"
    property var groupId: null
    readonly property CategoryCtrl ctrl: holder.controller

    CategoryHolder {
        id: holder
        sheetId: root.sheetId
        groupId: root.groupId
        onCloseRequested: (result) => root.close(result)
    }

    Loader {
        objectName: "categoryPage_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 8

            CreateOrderSearch {
                objectName: "categoryPage_search"
                Layout.fillWidth: true
                onSearched: (text) => root.ctrl.search(text)
            }

            QORVSmartRefresher {
                objectName: "categoryPage_refresher"
                Layout.fillWidth: true
                Layout.fillHeight: true
                enablePullUp: true
                refreshing: root.ctrl.isRefreshing
                loadingMore: root.ctrl.isLoadingMore
                onRefresh: root.ctrl.refresh()
                onLoadMore: root.ctrl.loadMore()

                GridView {
                    id: grid
                    objectName: "categoryPage_grid"
                    // Tiles at most 160 wide and 45 high, 8 apart.
                    readonly property int columns: Math.max(1, Math.ceil((width + 8) / (160 + 8)))
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    clip: true
                    cellWidth: width / columns
                    cellHeight: 45 + 8
                    model: root.ctrl.listProductGroup
                    delegate: Item {
                        id: cell
                        required property int index
                        required property var record
                        objectName: "categoryPage_group_" + cell.index
                        width: grid.cellWidth
                        height: grid.cellHeight
                        QORVFilterButton {
                            objectName: cell.objectName + "_chip"
                            x: cell.index % grid.columns === 0 ? 0 : 4
                            width: cell.width - 4
                            height: 45
                            text: cell.record.name
                            isSelected: cell.record.id !== null && cell.record.id !== undefined
                                        && cell.record.id === root.ctrl.groupIdSelected
                            onTap: root.ctrl.tapGroup(cell.index)
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 8
                spacing: 16
                QORVButtonBorder {
                    objectName: "categoryPage_skip"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    text: "label_skip"
                    fontSize: 16
                    fontWeight: Font.Medium
                    textColor: Theme.appPrimaryColor
                    borderColor: Theme.appPrimaryColor
                    onTap: root.ctrl.skipChoice()
                }
                QORVElevatedButton {
                    objectName: "categoryPage_apply"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    text: "promotion_apply"
                    color: Theme.appPrimaryColor
                    onPressed: root.ctrl.applyChoice()
                }
            }
        }
    }
}
