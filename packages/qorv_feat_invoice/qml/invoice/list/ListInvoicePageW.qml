import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// The invoice screen of a tablet or desktop: three columns in the ratio 2 : 6 : 4, the tabs as
// filter buttons, the list, and the detail of the invoice tapped in the list ("Bấm vào hóa đơn để
// xem chi tiết" until one is).
Rectangle {
    id: root
    objectName: "listInvoicePageW"
    required property InvoicesCtrl controller
    color: Theme.scaffoldBackgroundColor

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.preferredWidth: root.width * 2 / 12
            Layout.fillHeight: true
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "listInvoicePageW_tabsBar"
                Layout.fillWidth: true
                title: ""
            }
            InvoiceTabFilters {
                objectName: "listInvoicePageW_tabs"
                Layout.fillWidth: true
                Layout.margins: 8
                controller: root.controller
            }
            Item {
                Layout.fillHeight: true
            }
        }
        ListInvoicePageM {
            Layout.preferredWidth: root.width * 6 / 12
            Layout.fillHeight: true
            controller: root.controller
            wideColumn: true
        }
        ColumnLayout {
            Layout.preferredWidth: root.width * 4 / 12
            Layout.fillHeight: true
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "listInvoicePageW_detailBar"
                Layout.fillWidth: true
                backButton: false
                title: root.controller.detailInvoiceId !== 0 ? "invoice_detailInoice" : ""
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Text {
                    objectName: "listInvoicePageW_hint"
                    visible: root.controller.detailInvoiceId === 0
                    anchors.centerIn: parent
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Tr.t("invoice_messegeNotifi")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Loader {
                    id: pane
                    objectName: "listInvoicePageW_detail"
                    anchors.fill: parent
                    visible: root.controller.detailInvoiceId !== 0
                    function show() {
                        const c = root.controller.detailController
                        if (c && root.controller.detailPage.toString() !== "")
                            pane.setSource(root.controller.detailPage, { controller: c })
                        else
                            pane.source = ""
                    }
                    Component.onCompleted: pane.show()
                    Connections {
                        target: root.controller
                        function onDetailChanged() { pane.show() }
                    }
                }
            }
        }
    }
}
