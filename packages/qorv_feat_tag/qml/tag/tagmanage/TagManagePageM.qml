// No bound-component pragma: on Qt 6.4 a Loader cannot make the components of such a file.
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The phone's member-card management screen: the app bar (the policy's name on the policy tab,
// else the screen's; the more-actions button on the list), the tab bar when both tabs exist, and
// the selected tab's view. Nothing below the bar when the store shows neither tab.
Rectangle {
    id: root
    objectName: "tagManagePageM"
    required property TagManageCtrl controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "tagManage_appBar"
            Layout.fillWidth: true
            title: root.controller.title
            TagActionButton {
                objectName: "tagManage_more"
                visible: root.controller.tabIndex === 0 && root.controller.hasListTab
                onTap: root.controller.tagCtrl.manageCard()
            }
        }
        QORVNoInternetBanner {
            Layout.fillWidth: true
        }
        Item {
            objectName: "tagManage_tabBarBox"
            visible: root.controller.showTabBar
            Layout.fillWidth: true
            Layout.preferredHeight: 50

            QQC2.TabBar {
                id: bar
                objectName: "tagManage_tabBar"
                anchors.fill: parent
                implicitWidth: 0
                currentIndex: root.controller.tabPlace
                background: Rectangle {
                    color: "white"
                }
                Repeater {
                    model: root.controller.tabs
                    delegate: QQC2.TabButton {
                        id: tab
                        required property var record
                        required property int index
                        objectName: "tagManage_tab_" + tab.index
                        height: bar.height
                        width: bar.width / Math.max(1, bar.count)
                        text: tab.record.title
                        contentItem: Text {
                            text: tab.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: tab.checked ? Theme.textPrimary : Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: tab.checked ? Font.Bold : Font.Normal
                        }
                        onClicked: root.controller.onChangeTab(tab.index)
                    }
                }
            }
        }
        StackLayout {
            objectName: "tagManage_tabView"
            visible: root.controller.tabs.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.controller.tabPlace

            Repeater {
                model: root.controller.tabs
                delegate: Loader {
                    id: view
                    required property var record
                    required property int index
                    objectName: "tagManage_view_" + view.index
                    sourceComponent: view.record.type === 0 ? listView : policyView
                }
            }
        }
        Item {
            visible: root.controller.tabs.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Component {
        id: listView
        TagPage {
            controller: root.controller.tagCtrl
            showAppBar: false
        }
    }
    Component {
        id: policyView
        TagPolicyPage {
            controller: root.controller.tagPolicyCtrl
        }
    }
}
