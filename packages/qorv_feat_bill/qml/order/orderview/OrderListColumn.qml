pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The offline banner, the status tabs (phone only), the search bar and, filling the rest, the
// bills under the page's loading overlay with pull-to-refresh and load-more.
ColumnLayout {
    id: root
    objectName: "orderListColumn"
    required property OrderViewCtrlImp controller
    property bool showTabs: false
    readonly property Flickable flickable: list.flickable

    spacing: 0

    OrderOfflineBanner {
        Layout.fillWidth: true
        controller: root.controller
    }
    OrderTabBar {
        visible: root.showTabs
        Layout.fillWidth: true
        controller: root.controller
    }
    OrderSearchBar {
        Layout.fillWidth: true
        Layout.leftMargin: AppConfig.isTabletDevice ? 0 : 12
        Layout.rightMargin: AppConfig.isTabletDevice ? 0 : 12
        controller: root.controller
    }
    BaseGetWidget {
        Layout.fillWidth: true
        Layout.fillHeight: true
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        ListOrderWidget {
            id: list
            objectName: "orderList"
            anchors.fill: parent
            controller: root.controller
            pullToRefresh: true
        }
    }
}
