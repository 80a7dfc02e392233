pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Shift

// "/employeePermission", "Quyền mở ca": what the switch means, then the store's employees with
// their switches, pull-to-refresh and load-more ("Chưa có nhân viên nào" when there are none).
Rectangle {
    id: root
    objectName: "employeePermissionPage"
    required property EmployeePermissionCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "employeePermission_appBar"
            Layout.fillWidth: true
            title: "shift_openShiftPermission"
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: message.implicitHeight + 20
            color: Theme.bannerSurface
            Text {
                id: message
                objectName: "employeePermission_message"
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: Tr.t("shift_openShiftPermissionMessage")
                color: Theme.primaryDark
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "employeePermission_refresher"
                anchors.fill: parent
                visible: list.count > 0
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                enablePullUp: true
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "employeePermission_list"
                    anchors.fill: parent
                    clip: true
                    model: root.controller.employees
                    delegate: Column {
                        id: entry
                        required property var record
                        required property int index
                        width: list.width
                        QORVDivider {
                            visible: entry.index > 0
                            width: parent.width
                        }
                        EmployeePermissionRow {
                            objectName: "employeeRow_" + entry.index
                            width: parent.width
                            record: entry.record
                            index: entry.index
                            onToggled: (on) => root.controller.toggle(entry.index, on)
                        }
                    }
                }
            }
            QQC2.BusyIndicator {
                objectName: "employeePermission_loading"
                anchors.centerIn: parent
                visible: list.count === 0 && root.controller.isLoading
                running: visible
            }
            Text {
                objectName: "employeePermission_empty"
                visible: list.count === 0 && !root.controller.isLoading
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Tr.t("shift_emptyEmployee")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
    }
}
