pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Notification

// The tabs (all, kitchen, order creation) and the notifications of the selected one, with
// pull-down refresh and pull-up load-more; the empty text when there are none.
Item {
    id: root
    objectName: "notificationList"
    required property NotificationListCtrl controller

    Row {
        id: tabs
        objectName: "notification_tabs"
        width: parent.width
        height: 44
        Repeater {
            model: root.controller.tabs
            delegate: Item {
                id: tab
                required property int index
                required property var modelData
                readonly property bool selected: tab.modelData.value === root.controller.selectedTab
                objectName: "notification_tab_" + tab.index
                width: tabs.width / 3
                height: tabs.height
                Text {
                    anchors.centerIn: parent
                    text: Tr.t(tab.modelData.label)
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: tab.selected ? Font.DemiBold : Font.Normal
                    color: tab.selected ? "#0074BD" : "#8A000000"
                }
                Rectangle {
                    visible: tab.selected
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(48, parent.width / 2)
                    height: 3
                    radius: 1.5
                    color: "#0074BD"
                }
                MouseArea {
                    objectName: tab.objectName + "_tap"
                    anchors.fill: parent
                    onClicked: root.controller.selectTab(tab.modelData.value)
                }
            }
        }
    }
    QORVDivider {
        id: divider
        anchors.top: tabs.bottom
        width: parent.width
    }

    QORVListEmpty {
        objectName: "notification_empty"
        visible: list.count === 0
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        message: "notification_emptyNotification"
    }

    QORVSmartRefresher {
        id: refresher
        visible: list.count > 0
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        enablePullUp: true
        refreshing: root.controller.isRefreshing
        loadingMore: root.controller.isLoadingMore
        onRefresh: root.controller.refresh()
        onLoadMore: root.controller.loadMore()

        ListView {
            id: list
            objectName: "notification_listView"
            anchors.fill: parent
            clip: true
            model: root.controller.items
            onContentYChanged: root.controller.onScrollOffset(contentY - originY)
            delegate: NotificationItem {
                required property int index
                required property var record
                width: ListView.view.width
                controller: root.controller
                row: index
                item: record
            }
        }
    }

    QORVViewMorePage {
        objectName: "notification_viewMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        flickable: list
        wanted: list.count > 0
    }
}
