pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Employee

// The staff members of the current store: the search field with the add button, then one card
// per member with pull-to-refresh and load-more, or "Không có kết quả tìm kiếm" after a search,
// "Danh sách nhân viên trống!" otherwise. The frame's staff tab on a phone; on a tablet or
// desktop the list beside the detail pane, with its own app bar.
Rectangle {
    id: root
    objectName: "staffMobilePage"
    required property StaffCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "staffList_appBar"
            visible: root.controller.isTabletLayout
            Layout.fillWidth: true
            title: root.controller.title
            backButton: false
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "staffList_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hint: "Tìm kiếm nhân viên"
                hasText: root.controller.hasSearchText
                onSearch: root.controller.functionSearch(search.text)
                Component.onCompleted: search.text = root.controller.searchText
            }
            QORVSquareIconButton {
                objectName: "staffList_add"
                onTap: root.controller.addStaff()
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/add.svg")
                    color: "white"
                    size: 22
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "staffList_refresher"
                anchors.fill: parent
                visible: list.count > 0
                enablePullUp: true
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "staffList_list"
                    anchors.fill: parent
                    clip: true
                    spacing: 8
                    topMargin: 4
                    bottomMargin: 8
                    leftMargin: 8
                    rightMargin: 8
                    model: root.controller.staffs
                    delegate: StaffCard {
                        id: card
                        required property var record
                        required property int index
                        objectName: "staffCard_" + card.index
                        width: list.width - 16
                        name: card.record.name ?? ""
                        phone: card.record.phoneNumber ?? ""
                        email: card.record.email ?? ""
                        selected: root.controller.isTabletLayout && card.record.id === root.controller.selectedStaffId
                        onTap: root.controller.openRow(card.index)
                    }
                }
            }
            Text {
                objectName: "staffList_empty"
                visible: list.count === 0
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.controller.isSearching ? "Không có kết quả tìm kiếm" : "Danh sách nhân viên trống!"
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
    }
}
