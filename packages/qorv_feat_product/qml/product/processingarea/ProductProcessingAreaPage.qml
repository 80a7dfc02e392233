pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The processing-area picker, in the sheet titled "Khu vực chế biến": the search field with the
// blue "+" (the processing-area screens, then the list again), the store's active areas as radio
// rows with pull-to-refresh and load-more, and "Xong", which closes the sheet with the choice.
// Closing the sheet any other way leaves the caller's area as it was.
QORVBottomSheet {
    id: root
    objectName: "productProcessingAreaPage"

    readonly property ProductProcessingAreaCtrl ctrl: root.controller as ProductProcessingAreaCtrl

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "productProcessingAreaPage_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hint: "label_hintSearch"
                hasText: root.ctrl !== null && root.ctrl.hasSearchText
                onSearch: root.ctrl.functionSearch(search.text)
            }
            QORVSquareIconButton {
                objectName: "productProcessingAreaPage_add"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                onTap: root.ctrl.goToCreateProcessingAreaPage()
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/add.svg")
                    color: "white"
                }
            }
        }
        QORVSmartRefresher {
            objectName: "productProcessingAreaPage_refresher"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 360
            enablePullUp: true
            refreshing: root.ctrl !== null && root.ctrl.isRefreshing
            loadingMore: root.ctrl !== null && root.ctrl.isLoadingMore
            onRefresh: root.ctrl.onRefresh()
            onLoadMore: root.ctrl.onLoadMore()

            ListView {
                id: list
                objectName: "productProcessingAreaPage_list"
                anchors.fill: parent
                clip: true
                model: root.ctrl ? root.ctrl.areas : null
                delegate: Column {
                    id: row
                    required property var record
                    required property int index
                    width: list.width
                    ProductProcessingAreaRow {
                        objectName: "productProcessingAreaRow_" + row.index
                        width: parent.width
                        name: row.record.name ?? ""
                        selected: root.ctrl !== null && root.ctrl.selectedAreaId === row.record.id
                        onToggle: root.ctrl.selectTempArea(row.index)
                    }
                    QORVDivider {
                        width: parent.width
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "productProcessingAreaPage_done"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.preferredHeight: 44
            text: "productDetail_done"
            color: Theme.appPrimaryColor
            // The controller closes the sheet with {"selectedArea": the choice}.
            onPressed: root.ctrl.submitArea()
        }
    }
}
