pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Notification

// The tabs (all, kitchen, order creation) and the notifications of the selected one, with
// pull-down refresh and pull-up load-more; the empty text when there are none, the failure and a
// retry when they did not load. Reaching the end by any way (the wheel, the keys, the "Xem thêm"
// pill under the list on a desktop) asks for the next page.
FocusScope {
    id: root
    objectName: "notificationList"
    required property NotificationListCtrl controller

    // The list's last offset, its load-more footer included.
    readonly property real endY: list.originY + Math.max(0, list.contentHeight - list.height)
    readonly property bool atEnd: list.count > 0 && list.contentY >= root.endY - 1
    // The room of the "Xem thêm" pill under the list (desktop platforms only); kept while the
    // list shows, so the list's height does not follow the pill.
    readonly property bool pillRoom: AppConfig.isWinDevice && list.count > 0

    function checkEnd() {
        if (root.atEnd)
            root.controller.reachedEnd()
    }
    // A step of the wheel or the keys; one towards the end while standing there asks again. Rows
    // that just arrived are laid out only at the list's next frame: lay them out first. The end
    // is an estimate until the last rows are made, and going there makes them: a step to the end
    // follows it until it stays put (a few turns at most), so one End reaches the real end.
    function scrollBy(dy) {
        list.forceLayout()
        const toEnd = list.contentY + dy >= root.endY
        list.contentY = Math.max(list.originY, Math.min(root.endY, list.contentY + dy))
        for (let i = 0; i < 8 && toEnd && list.contentY < root.endY; ++i)
            list.contentY = root.endY
        if (dy > 0)
            root.checkEnd()
    }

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
                    color: tab.selected ? Theme.appPrimaryColor : Theme.textHint
                }
                Rectangle {
                    visible: tab.selected
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(48, parent.width / 2)
                    height: 3
                    radius: 1.5
                    color: Theme.appPrimaryColor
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
        visible: list.count === 0 && !root.controller.loadFailed
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        message: "notification_emptyNotification"
    }
    QORVLoadFailed {
        objectName: "notification_loadFailed"
        visible: list.count === 0 && root.controller.loadFailed
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        retrying: root.controller.isRefreshing
        onRetry: root.controller.retry()
    }

    QORVSmartRefresher {
        id: refresher
        visible: list.count > 0
        anchors.top: divider.bottom
        anchors.bottom: root.pillRoom ? viewMore.top : parent.bottom
        anchors.bottomMargin: root.pillRoom ? 8 : 0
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
            focus: true
            clip: true
            model: root.controller.items
            onContentYChanged: {
                root.controller.onScrollOffset(contentY - originY)
                root.checkEnd()
            }
            // The wheel scrolls by lines, as elsewhere on the desktop (the list's own wheel
            // flick barely moves it), and a turn at the end asks for the next page.
            WheelHandler {
                objectName: "notification_wheel"
                target: null
                onWheel: (event) => {
                    const dy = event.pixelDelta.y !== 0 ? -event.pixelDelta.y
                             : -event.angleDelta.y / 120 * Qt.styleHints.wheelScrollLines * 24
                    root.scrollBy(dy)
                }
            }
            Keys.onPressed: (event) => {
                const page = list.height - 40
                const steps = {
                    [Qt.Key_Down]: 60, [Qt.Key_Up]: -60, [Qt.Key_PageDown]: page, [Qt.Key_PageUp]: -page,
                    [Qt.Key_Space]: page, [Qt.Key_End]: list.contentHeight, [Qt.Key_Home]: -list.contentHeight
                }
                if (!(event.key in steps))
                    return
                event.accepted = true
                root.scrollBy(steps[event.key])
            }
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

    // Under the list, never over its last notification; gone at the end of the last page.
    QORVViewMorePage {
        id: viewMore
        objectName: "notification_viewMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 8
        flickable: list
        wanted: list.count > 0 && !(root.atEnd && root.controller.noMoreData)
    }
}
