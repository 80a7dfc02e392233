pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Shift

// The shift list: the app bar "Quản lý ca", the open-shift banner while a shift can be opened,
// the period row, then the shifts with pull-to-refresh and load-more ("Chưa có ca làm việc nào"
// when there are none). The phone's whole page and the wide page's left pane.
Rectangle {
    id: root
    objectName: "shiftManagementPageM"
    required property ShiftManagementCtrl controller
    color: Theme.scaffoldBackgroundColor

    // Another period starts the list at its top.
    Connections {
        target: root.controller
        function onFilterChanged() {
            list.positionViewAtBeginning()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "shiftManagement_appBar"
            Layout.fillWidth: true
            title: "shift_manageShift"
        }
        ShiftOpenBanner {
            objectName: "shiftManagement_openBanner"
            Layout.fillWidth: true
            shown: root.controller.showOpenShiftBanner
            onTap: root.controller.tapOpenShift()
        }
        ShiftFilterRow {
            objectName: "shiftManagement_filter"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.bottomMargin: 6
            controller: root.controller
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "shiftManagement_refresher"
                anchors.fill: parent
                visible: list.count > 0
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                enablePullUp: true
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "shiftManagement_list"
                    anchors.fill: parent
                    clip: true
                    spacing: 16
                    topMargin: 8
                    leftMargin: 12
                    rightMargin: 12
                    model: root.controller.shifts
                    delegate: ShiftRow {
                        id: row
                        objectName: "shiftRow_" + row.index
                        width: list.width - 24
                        onTap: root.controller.openRow(row.index)
                        onClose: root.controller.tapCloseShift(row.index)
                    }
                }
            }
            QQC2.BusyIndicator {
                objectName: "shiftManagement_loading"
                anchors.centerIn: parent
                visible: list.count === 0 && root.controller.isLoading
                running: visible
            }
            Text {
                objectName: "shiftManagement_empty"
                visible: list.count === 0 && !root.controller.isLoading
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Tr.t("shift_emptyShift")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
    }
}
