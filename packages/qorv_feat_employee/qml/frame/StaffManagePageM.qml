// No bound-component pragma: on Qt 6.4 a Loader cannot make the components of such a file.
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Employee

// The phone's staff-and-roles frame: the app bar named after the current tab, the tab bar
// (staff, then roles) when both tabs show, with their lists side by side to swipe between, or
// the one tab's list. An empty body when neither shows.
Rectangle {
    id: root
    objectName: "staffManagePageM"
    required property StaffManageCtrl controller
    readonly property int place: root.controller.showTabBar ? (root.controller.currentTab === 0 ? 0 : 1) : 0
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "staffManage_appBar"
            Layout.fillWidth: true
            title: root.controller.title
        }
        QQC2.TabBar {
            id: bar
            objectName: "staffManage_tabBar"
            visible: root.controller.showTabBar
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            implicitWidth: 0
            currentIndex: root.place
            background: Rectangle {
                color: "white"
            }
            Repeater {
                model: root.controller.showTabBar ? [0, 1] : []
                delegate: QQC2.TabButton {
                    id: tab
                    required property int modelData
                    objectName: "staffManage_tab_" + tab.modelData
                    height: bar.height
                    width: bar.width / 2
                    text: tab.modelData === 0 ? root.controller.staffTitle : root.controller.roleTitle
                    contentItem: Text {
                        text: tab.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: tab.checked ? Theme.appPrimaryColor : Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                    }
                    onClicked: root.controller.selectTab(tab.modelData)
                }
            }
        }
        Rectangle {
            visible: root.controller.showTabBar
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.divider
        }
        // Both tabs: their pages side by side, switched by swiping as by the tab bar. Each page
        // is made when first shown and then kept.
        QQC2.SwipeView {
            id: views
            objectName: "staffManage_views"
            visible: root.controller.showTabBar
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: root.place
            onCurrentIndexChanged: {
                if (views.visible && views.currentIndex !== root.place)
                    root.controller.selectTab(views.currentIndex)
            }
            Repeater {
                model: root.controller.showTabBar ? [0, 1] : []
                delegate: Loader {
                    id: view
                    objectName: "staffManage_view_" + modelData
                    property bool shown: false
                    readonly property bool current: index === views.currentIndex
                    active: view.shown
                    sourceComponent: modelData === 0 ? staffView : roleView
                    onCurrentChanged: if (view.current) view.shown = true
                    Component.onCompleted: if (view.current) view.shown = true
                }
            }
        }
        // One tab (or none): its page alone.
        Loader {
            objectName: "staffManage_view"
            visible: !root.controller.showTabBar
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: !root.controller.showTabBar && (root.controller.hasStaffTab || root.controller.hasRoleTab)
            sourceComponent: root.controller.currentTab === 0 ? staffView : roleView
        }
    }

    Component {
        id: staffView
        StaffMobilePage {
            controller: root.controller.staffCtrl
        }
    }
    Component {
        id: roleView
        PermissionPage {
            controller: root.controller.permissionCtrl
        }
    }
}
