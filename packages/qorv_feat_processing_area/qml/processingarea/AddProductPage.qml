pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ProcessingArea

// The product picker of an area, in the sheet titled "Danh sách sản phẩm": the catalogue's
// product units searched on the back-end, "Bỏ chọn tất cả", one checkbox row per unit with
// pull-to-refresh and load-more, and "Xong", which hands the ticked units to the area's form and
// closes. Closing the sheet any other way leaves the form as it was.
QORVBottomSheet {
    id: root
    objectName: "addProductPage"

    readonly property AddProductProcessingAreaCtrl ctrl: root.controller as AddProductProcessingAreaCtrl

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ProcessingAreaSearch {
            objectName: "addProductPage_search"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            controllerHasText: root.ctrl !== null && root.ctrl.hasSearchText
            controllerText: root.ctrl ? root.ctrl.searchText : ""
            onSearched: (text) => root.ctrl.functionSearch(text)
        }
        Text {
            objectName: "addProductPage_unselect"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 16
            Layout.bottomMargin: 4
            padding: 4
            text: Tr.t("productDetail_unSelect")
            color: Theme.appPrimaryColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            MouseArea {
                objectName: "addProductPage_unselect_tap"
                anchors.fill: parent
                onClicked: root.ctrl.unSelectAll()
            }
        }
        QORVSmartRefresher {
            objectName: "addProductPage_refresher"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enablePullUp: true
            refreshing: root.ctrl !== null && root.ctrl.isRefreshing
            loadingMore: root.ctrl !== null && root.ctrl.isLoadingMore
            onRefresh: root.ctrl.onRefresh()
            onLoadMore: root.ctrl.onLoadMore()

            ListView {
                id: list
                objectName: "addProductPage_list"
                anchors.fill: parent
                clip: true
                model: root.ctrl ? root.ctrl.products : null
                delegate: Column {
                    id: row
                    required property var record
                    required property int index
                    width: list.width
                    AddProductRow {
                        objectName: "addProductRow_" + row.index
                        width: parent.width
                        name: row.record.name ?? ""
                        code: row.record.code2 ?? ""
                        unit: row.record.unit ?? ""
                        selected: row.record.selected ?? false
                        onToggle: root.ctrl.toggleProduct(row.index)
                    }
                    QORVDivider {
                        width: parent.width
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "addProductPage_done"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.preferredHeight: 44
            text: "productDetail_done"
            color: Theme.appPrimaryColor
            // The controller hands the selection over and closes the sheet.
            onPressed: root.ctrl.submit()
        }
    }
}
