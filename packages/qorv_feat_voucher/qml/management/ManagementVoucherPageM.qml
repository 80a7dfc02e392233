import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The voucher management page on a phone: the app bar "Quản lý voucher", the tab bar (the
// chosen tab's label and the line under it in the dark accent, the other grey) and the tabs,
// which slide from one to the other. A tab's list is made the first time it shows.
FocusScope {
    id: root
    objectName: "managementVoucherPageM"
    required property ManagementVoucherCtrl controller

    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "managementVoucher_appBar"
            Layout.fillWidth: true
            title: "promotion_voucherManagement"
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: Theme.dialogColor
            QQC2.TabBar {
                id: bar
                objectName: "managementVoucher_tabBar"
                anchors.fill: parent
                implicitWidth: 0
                currentIndex: root.controller.currentTab
                background: Item {}
                Repeater {
                    model: root.controller.tabNames
                    delegate: QQC2.TabButton {
                        id: tab
                        required property int index
                        required property string modelData
                        objectName: "managementVoucher_tab_" + tab.index
                        height: bar.height
                        width: bar.width / Math.max(1, root.controller.tabNames.length)
                        text: tab.modelData
                        contentItem: Text {
                            text: tab.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: tab.index === root.controller.currentTab ? Theme.primaryDark : Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: tab.index === root.controller.currentTab ? Font.Bold : Font.Normal
                        }
                        background: Item {
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: 2
                                visible: tab.index === root.controller.currentTab
                                color: Theme.primaryDark
                            }
                        }
                        onClicked: root.controller.selectTab(tab.index)
                    }
                }
            }
        }

        QQC2.SwipeView {
            id: views
            objectName: "managementVoucher_views"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: root.controller.currentTab
            onCurrentIndexChanged: {
                if (root.controller.currentTab !== views.currentIndex)
                    root.controller.selectTab(views.currentIndex)
            }

            Loader {
                id: vouchersTab
                objectName: "managementVoucher_view_0"
                // Made when first shown, then kept while the page stands.
                property bool shown: false
                active: vouchersTab.shown
                readonly property bool current: views.currentIndex === 0
                onCurrentChanged: if (vouchersTab.current) vouchersTab.shown = true
                Component.onCompleted: if (vouchersTab.current) vouchersTab.shown = true
                sourceComponent: VoucherManagementPageW {
                    controller: root.controller.voucherList()
                }
            }
            Loader {
                id: promotionsTab
                objectName: "managementVoucher_view_1"
                property bool shown: false
                active: promotionsTab.shown
                readonly property bool current: views.currentIndex === 1
                onCurrentChanged: if (promotionsTab.current) promotionsTab.shown = true
                Component.onCompleted: if (promotionsTab.current) promotionsTab.shown = true
                sourceComponent: VoucherListPage {
                    controller: root.controller.promotionList()
                }
            }
        }
    }
}
