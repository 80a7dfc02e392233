pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The body of the store-configuration page: the connection banner, the sections in the
// controller's order (each shown while its display-configuration entry is active) and the Save
// button, `saveWidth` wide at the right. Until the store's configuration has loaded, a spinner
// instead, or the failure and a retry: no value and no Save button that are not the store's.
Item {
    id: root
    objectName: "configBody"
    required property ConfigCtl controller
    property var routeArgument
    property real saveWidth: width

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVNoInternetBanner {
            Layout.fillWidth: true
        }
        Item {
            objectName: "configBody_loading"
            visible: !root.controller.configLoaded && !root.controller.loadFailed
            Layout.fillWidth: true
            Layout.fillHeight: true
            QQC2.BusyIndicator {
                anchors.centerIn: parent
                running: parent.visible
            }
        }
        QORVLoadFailed {
            objectName: "configBody_loadFailed"
            visible: root.controller.loadFailed
            Layout.fillWidth: true
            Layout.fillHeight: true
            retrying: root.controller.isLoading
            onRetry: root.controller.tapRetry()
        }
        QQC2.ScrollView {
            id: scroll
            objectName: "configBody_scroll"
            visible: root.controller.configLoaded
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            Column {
                id: sections
                x: 12
                width: scroll.availableWidth - 24
                topPadding: 12
                bottomPadding: 12
                spacing: 12
                Repeater {
                    model: root.controller.settingOrders
                    delegate: ComponentHost {
                        id: holder
                        required property var modelData
                        width: sections.width
                        fillWidth: false
                        visible: holder.modelData.type === 1 ? root.controller.showInvoiceSection
                               : holder.modelData.type === 2 ? root.controller.showSellingSection
                               : root.controller.showPrinterSection
                        height: visible && item ? item.height : 0
                        component: holder.modelData.type === 1 ? invoice
                                   : holder.modelData.type === 2 ? selling : printer
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "configSave"
            visible: root.controller.configLoaded
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: root.saveWidth - 24
            Layout.preferredHeight: 44
            Layout.margins: 12
            text: "config_save"
            color: Theme.appPrimaryColor
            onPressed: root.controller.tapSave(root.routeArgument)
        }
    }

    Component {
        id: invoice
        InvoiceSection {
            width: sections.width
            controller: root.controller
        }
    }
    Component {
        id: selling
        SellingSection {
            width: sections.width
            controller: root.controller
        }
    }
    Component {
        id: printer
        PrinterSection {
            width: sections.width
            controller: root.controller
        }
    }
}
