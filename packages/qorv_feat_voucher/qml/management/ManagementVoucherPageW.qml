import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The voucher management page on a tablet or desktop: a side list (2 parts of the width) beside
// the chosen tab (10 parts). The side list sits under an empty app bar on a white card: one entry
// per tab, a price tag for the simple vouchers and a ticket for the promotions, the chosen one in
// the accent colour. A tap switches at once, after emptying the panel of the other tab.
FocusScope {
    id: root
    objectName: "managementVoucherPageW"
    required property ManagementVoucherCtrl controller

    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "managementVoucher_side"
            Layout.preferredWidth: root.width * 2 / 12
            Layout.maximumWidth: root.width * 2 / 12
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            spacing: 8
            QORVBackgroundAppBar {
                objectName: "managementVoucher_sideBar"
                Layout.fillWidth: true
                title: ""
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                implicitHeight: entries.implicitHeight
                radius: 8
                color: Theme.dialogColor
                Column {
                    id: entries
                    width: parent.width
                    Repeater {
                        model: root.controller.tabNames
                        delegate: Column {
                            id: entry
                            required property int index
                            required property string modelData
                            width: entries.width
                            QORVFilterBtnWithIcon {
                                objectName: "managementVoucher_entry_" + entry.index
                                width: parent.width
                                text: entry.modelData
                                icon: entry.index === 0 ? Qt.resolvedUrl("icons/price_tag.svg")
                                                        : Qt.resolvedUrl("icons/ticket.svg")
                                isSelected: entry.index === root.controller.currentTab
                                onTap: root.controller.selectTab(entry.index)
                            }
                            QORVDivider {
                                visible: entry.index < root.controller.tabNames.length - 1
                                width: parent.width
                            }
                        }
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }

        StackLayout {
            id: views
            objectName: "managementVoucher_views"
            Layout.preferredWidth: root.width * 10 / 12
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.controller.currentTab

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
