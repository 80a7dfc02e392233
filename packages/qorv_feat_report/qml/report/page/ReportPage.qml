// No bound-component pragma: on Qt 6.4 a Loader cannot make the components of such a file.
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// "/report": the detailed report page. One tab per report area; only the shown tab's section is
// built (a section that makes its own controller makes a new one each time it is shown).
Rectangle {
    id: root
    objectName: "reportPage"
    required property ReportPageController controller
    property var routeEntry: null
    color: root.controller.wide ? Theme.surfaceAccentSoft : "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "reportPage_appBar"
            Layout.fillWidth: true
            title: root.controller.title
        }
        Item {
            objectName: "reportPage_body"
            visible: root.controller.initialised
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                QORVCardBase {
                    objectName: "reportPage_tabCard"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.margins: root.controller.wide ? 8 : 0
                    getShadow: root.controller.wide
                    radius: root.controller.wide ? 8 : 0

                    QQC2.TabBar {
                        id: bar
                        objectName: "reportPage_tabBar"
                        anchors.fill: parent
                        implicitWidth: 0
                        currentIndex: root.controller.currentIndex
                        background: Item {}
                        Repeater {
                            model: root.controller.tabLabels
                            delegate: QQC2.TabButton {
                                id: tab
                                required property string modelData
                                required property int index
                                objectName: "reportPage_tab_" + tab.index
                                height: bar.height
                                width: Math.max(root.width / 5, bar.width / Math.max(1, bar.count))
                                text: Tr.t(tab.modelData)
                                contentItem: Text {
                                    text: tab.text
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    color: tab.checked ? Theme.primaryDark : Theme.textSecondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                    minimumPixelSize: 12
                                    fontSizeMode: Text.HorizontalFit
                                    elide: Text.ElideRight
                                }
                                onClicked: root.controller.currentIndex = tab.index
                            }
                        }
                    }
                }
                Loader {
                    id: section
                    objectName: "reportPage_section"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    readonly property string view: root.controller.tabViews.length > root.controller.currentIndex
                                                   ? root.controller.tabViews[root.controller.currentIndex] : ""
                    sourceComponent: section.view === "finance" ? financeM
                                   : section.view === "bill" ? billM
                                   : section.view === "invoice" ? invoiceM
                                   : section.view === "inventory" ? inventoryM
                                   : section.view === "financeW" ? financeW
                                   : section.view === "billInvoiceW" ? billInvoiceW
                                   : section.view === "inventoryW" ? inventoryW : null
                }
            }
        }
    }

    Component {
        id: financeM
        ReportFinanceM {
            objectName: "reportSection_finance"
            page: root.controller
        }
    }
    Component {
        id: billM
        ReportBillM {
            objectName: "reportSection_bill"
            page: root.controller
        }
    }
    Component {
        id: invoiceM
        ReportInvoiceM {
            objectName: "reportSection_invoice"
            page: root.controller
        }
    }
    Component {
        id: inventoryM
        Item {
            id: inventoryHost
            objectName: "reportSection_inventory"
            ReportInventoryCommonStatsPage {
                anchors.fill: parent
                controller: root.controller.newInventory(inventoryHost)
            }
        }
    }
    Component {
        id: financeW
        ReportFinanceW {
            objectName: "reportSection_financeW"
            page: root.controller
        }
    }
    Component {
        id: billInvoiceW
        ReportBillInvoiceW {
            objectName: "reportSection_billInvoiceW"
            page: root.controller
        }
    }
    Component {
        id: inventoryW
        Item {
            id: inventoryWHost
            objectName: "reportSection_inventoryW"
            ReportInventoryW {
                anchors.fill: parent
                anchors.margins: 8
                controller: root.controller.newInventory(inventoryWHost)
            }
        }
    }
}
