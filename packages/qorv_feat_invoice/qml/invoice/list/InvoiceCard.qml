import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// An invoice's card: the buyer (bold, two lines at most), the publishing badge and the tax
// check badge (stacked on a phone, side by side on a wider window), a red information mark
// when the last publishing failed; under a divider the template symbol and the amount to pay.
// Blue-bordered while its detail is in the pane.
QORVCardBase {
    id: root
    property var record: ({})
    property var statusBadge: ({})
    property var checkBadge: ({})
    property bool hasError: false
    property bool isDetail: false
    property string totalText: "0"
    signal tapped()
    signal longPressed()

    implicitHeight: content.implicitHeight + 24
    colorBorder: root.isDetail ? Theme.appPrimaryColor : "white"
    getShadow: false

    ColumnLayout {
        id: content
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "invoiceCard_name"
                Layout.fillWidth: true
                text: root.record.customerName || ""
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
            }
            QORVIcon {
                objectName: "invoiceCard_error"
                visible: root.hasError
                source: Qt.resolvedUrl("icons/info.svg")
                color: Theme.error
                size: 20
            }
        }
        GridLayout {
            columns: AppConfig.isTabletDevice ? 2 : 1
            columnSpacing: 8
            rowSpacing: 4
            InvoiceBadge {
                objectName: "invoiceCard_status"
                badge: root.statusBadge
            }
            InvoiceBadge {
                objectName: "invoiceCard_check"
                visible: root.checkBadge.key !== undefined
                badge: root.checkBadge
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "invoiceCard_pattern"
                Layout.fillWidth: true
                text: root.record.pattern || ""
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Text {
                objectName: "invoiceCard_total"
                text: root.totalText
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
        }
    }
    MouseArea {
        objectName: "invoiceCard_tap"
        anchors.fill: parent
        onClicked: root.tapped()
        onPressAndHold: root.longPressed()
    }
}
