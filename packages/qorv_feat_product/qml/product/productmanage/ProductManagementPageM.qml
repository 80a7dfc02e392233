import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The product management page on a phone: the title bar, then, when the store shows any section,
// a white tab bar with one tab per section and under it the sections' lists, which the tabs and
// swipes move between. A list and its controller are made the first time its tab shows; each
// list opens its form as a page of its own.
FocusScope {
    id: root
    objectName: "productManagementPageM"
    required property ProductManageCtrl controller
    readonly property var tabs: root.controller ? root.controller.tabs : []

    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "productManagement_appBar"
            Layout.fillWidth: true
            title: root.controller ? root.controller.title : "Quản lý sản phẩm"
        }

        Rectangle {
            objectName: "productManagement_tabs"
            visible: root.tabs.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            color: "white"

            QQC2.TabBar {
                id: bar
                objectName: "productManagement_tabBar"
                anchors.fill: parent
                // The tabs' widths follow the bar's width, not the reverse.
                implicitWidth: 0
                currentIndex: root.controller ? root.controller.currentTab : 0
                background: Rectangle {
                    color: "white"
                }
                Repeater {
                    model: root.tabs
                    delegate: QQC2.TabButton {
                        id: tab
                        objectName: "productManagement_tab_" + index
                        height: bar.height
                        // The tabs share the bar; a long name is cut short.
                        width: bar.width / Math.max(1, root.tabs.length)
                        leftPadding: 6
                        rightPadding: 6
                        text: modelData.title
                        contentItem: Text {
                            objectName: "productManagement_tab_" + index + "_label"
                            text: tab.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: tab.checked ? Theme.textPrimary : Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: tab.checked ? Font.Bold : Font.Normal
                        }
                        onClicked: root.controller.currentTab = index
                    }
                }
            }
        }

        QQC2.SwipeView {
            id: views
            objectName: "productManagement_views"
            visible: root.tabs.length > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: root.controller ? root.controller.currentTab : 0
            onCurrentIndexChanged: {
                if (root.controller && root.controller.currentTab !== views.currentIndex)
                    root.controller.currentTab = views.currentIndex
            }

            Repeater {
                model: root.tabs
                delegate: Loader {
                    id: view
                    objectName: "productManagement_view_" + index
                    readonly property int type: modelData.type
                    // Made when first shown, then kept while the page stands.
                    property bool shown: false
                    active: view.shown
                    sourceComponent: view.type === 0 ? productsTab : view.type === 1 ? groupsTab : toppingsTab
                    readonly property bool current: index === views.currentIndex
                    onCurrentChanged: if (view.current) view.shown = true
                    Component.onCompleted: if (view.current) view.shown = true
                }
            }
        }

        Item {
            visible: root.tabs.length === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Component {
        id: productsTab
        ProductPage {
            controller: root.controller.tabController(0)
        }
    }
    Component {
        id: groupsTab
        ProductGroupPage {
            controller: root.controller.tabController(1)
        }
    }
    Component {
        id: toppingsTab
        ProductToppingPage {
            controller: root.controller.tabController(2)
        }
    }
}
