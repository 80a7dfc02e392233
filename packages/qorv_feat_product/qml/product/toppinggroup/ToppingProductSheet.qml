pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// "Chọn sản phẩm bán kèm": the store's topping products page by page (search, pull to refresh,
// pull up for more), each ticked on the working copy of the group's products; "Bỏ chọn tất cả"
// unticks the rows shown; "Xong" hands the copy to the form. Closing the sheet any other way
// leaves the group's products as they were.
QORVBottomSheet {
    id: root
    objectName: "toppingProductSheet"

    readonly property ProductToppingDetailCtrl ctrl: root.controller as ProductToppingDetailCtrl

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBuildSearch {
            id: search
            objectName: "toppingProductSheet_search"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            borderColor: Theme.border
            borderRadius: 8
            hint: "label_hintSearch"
            hasText: root.ctrl !== null && root.ctrl.hasSearchText
            onSearch: root.ctrl.functionSearch(search.text)
        }
        Text {
            objectName: "toppingProductSheet_unselect"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.bottomMargin: 4
            text: Tr.t("productDetail_unSelect")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            MouseArea {
                objectName: "toppingProductSheet_unselect_tap"
                anchors.fill: parent
                anchors.margins: -6
                onClicked: root.ctrl.funcUnselectAll()
            }
        }
        QORVSmartRefresher {
            objectName: "toppingProductSheet_refresher"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enablePullUp: true
            refreshing: root.ctrl !== null && root.ctrl.isRefreshing
            loadingMore: root.ctrl !== null && root.ctrl.isLoadingMore
            onRefresh: root.ctrl.onRefresh()
            onLoadMore: root.ctrl.onLoadMore()

            ListView {
                id: list
                objectName: "toppingProductSheet_list"
                anchors.fill: parent
                clip: true
                model: root.ctrl ? root.ctrl.pickRows : null
                delegate: Column {
                    id: row
                    required property var record
                    required property int index
                    width: list.width
                    ToppingProductRow {
                        objectName: "toppingProductSheetRow_" + row.index
                        width: parent.width
                        checkable: true
                        checked: row.record.selected === true
                        name: row.record.name ?? ""
                        imageUrl: row.record.imageUrl ?? ""
                        salePrice: row.record.salePrice ?? 0
                        onToggled: root.ctrl.selectProduct(row.index)
                    }
                    QORVDivider {
                        width: parent.width
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "toppingProductSheet_done"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.preferredHeight: 44
            text: "productDetail_done"
            color: Theme.appPrimaryColor
            onPressed: {
                root.ctrl.mapFromBottomSheet()
                root.close(undefined)
            }
        }
    }
}
