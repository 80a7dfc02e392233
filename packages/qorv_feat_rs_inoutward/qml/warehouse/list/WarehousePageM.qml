pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The document list: the bar "Kho hàng"; with a display entry active, the header card (period
// button and the shown type's total), the tabs, the search, the days with their documents and the
// two buttons "Nhập hàng" and "Xuất hàng". On a tablet or desktop the left column of the page.
Rectangle {
    id: root
    objectName: "warehousePageM"
    required property WarehouseCtrl controller
    color: Theme.scaffoldBackgroundColor

    readonly property color typeColor: root.controller.documentType === 1 ? Theme.success : Theme.danger

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "warehousePage_appBar"
            Layout.fillWidth: true
            title: "wareHouse_warehouse"
        }

        // The header card: the period, then the period's total of the shown type.
        Rectangle {
            objectName: "warehousePage_header"
            visible: root.controller.showBody
            Layout.fillWidth: true
            Layout.preferredHeight: 130
            color: "white"
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 32
                    Row {
                        id: periodButton
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        QORVIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            source: Qt.resolvedUrl("icons/calendar.svg")
                            color: Theme.appPrimaryColor
                            size: 20
                        }
                        Text {
                            objectName: "warehousePage_period"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.controller.periodTitle
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                        QORVIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            source: Qt.resolvedUrl("icons/expand_more.svg")
                            color: Theme.textPrimary
                            size: 20
                        }
                    }
                    MouseArea {
                        objectName: "warehousePage_period_tap"
                        anchors.fill: periodButton
                        onClicked: {
                            if (!TapGuard.accept("warehousePage/period"))
                                return
                            Qt.inputMethod.hide()
                            root.controller.showFilterPage()
                        }
                    }
                }
                Text {
                    objectName: "warehousePage_headerTitle"
                    Layout.fillWidth: true
                    text: root.controller.headerTitle
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Text {
                    objectName: "warehousePage_headerAmount"
                    Layout.fillWidth: true
                    text: root.controller.headerAmount
                    color: root.typeColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
            }
        }

        // The tabs: the selected one in blue with a short bar under it.
        Rectangle {
            visible: root.controller.showBody
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            color: "white"
            Row {
                anchors.fill: parent
                Repeater {
                    model: root.controller.tabs
                    delegate: Item {
                        id: tab
                        required property int index
                        required property var modelData
                        readonly property bool selected: root.controller.tabIndex === tab.index
                        objectName: "warehousePage_tab_" + tab.index
                        width: parent.width / Math.max(1, root.controller.tabs.length)
                        height: parent.height
                        Text {
                            anchors.centerIn: parent
                            text: tab.modelData.title
                            color: tab.selected ? Theme.appPrimaryColor : Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                            font.weight: Font.Bold
                        }
                        Rectangle {
                            visible: tab.selected
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 40
                            height: 2
                            color: Theme.appPrimaryColor
                        }
                        MouseArea {
                            objectName: tab.objectName + "_tap"
                            anchors.fill: parent
                            onClicked: {
                                Qt.inputMethod.hide()
                                root.controller.onTapTab(tab.index)
                            }
                        }
                    }
                }
            }
        }

        QORVBuildSearch {
            id: search
            objectName: "warehousePage_search"
            visible: root.controller.showBody
            Layout.fillWidth: true
            Layout.margins: 8
            borderColor: Theme.border
            borderRadius: 8
            hint: "wareHouse_hintSearch"
            hasText: root.controller.searchText.length > 0
            onSearch: root.controller.onSearch(search.text)
            Component.onCompleted: search.text = root.controller.searchText
        }

        BaseGetWidget {
            visible: root.controller.showBody
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            QORVSmartRefresher {
                objectName: "warehousePage_refresher"
                anchors.fill: parent
                enablePullUp: list.count > 0
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "warehousePage_list"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    model: root.controller.rows
                    delegate: WarehouseDayRow {
                        width: list.width
                        typeColor: root.typeColor
                        onDayTapped: (row) => {
                            Qt.inputMethod.hide()
                            root.controller.tapDay(row)
                        }
                        onDocumentTapped: (row) => {
                            Qt.inputMethod.hide()
                            root.controller.tapDocument(row)
                        }
                    }
                }
            }
        }

        Item {
            visible: !root.controller.showBody
            Layout.fillHeight: true
        }

        QORVMultiButton {
            objectName: "warehousePage_actions"
            visible: root.controller.showBody
            Layout.fillWidth: true
            isShowSecond: true
            secondText: "rsInoutward_import"
            text: "rsInoutward_export"
            onSecond: root.controller.onImport()
            onPressed: root.controller.onExport()
        }
    }
}
