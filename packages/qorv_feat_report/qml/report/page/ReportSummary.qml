import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The two estimated figures of the finance card (revenue, then profit after a thin rule), when
// the controller holds both, and the detail button that opens the profit page.
ReportCard {
    id: root
    property var summaries: []
    signal detail()
    implicitHeight: 96

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12

        ReportItem {
            objectName: "reportSummary_revenue"
            visible: root.summaries.length >= 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            value: root.summaries.length >= 2 ? root.summaries[0].yValue : undefined
            label: "report_estimated_revenue"
            icon: QORVAssets.url("packages/qorv_assets/icons/icon_svg/fluent_cart-16-filled.svg")
            valueColor: Theme.appPrimaryColor
        }
        Rectangle {
            visible: root.summaries.length >= 2
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.divider
        }
        ReportItem {
            objectName: "reportSummary_profit"
            visible: root.summaries.length >= 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            value: root.summaries.length >= 2 ? root.summaries[1].yValue : undefined
            label: "report_estimated_profit"
            icon: QORVAssets.url("packages/qorv_assets/icons/icon_svg/solar_bill-bold.svg")
            valueColor: Theme.accent
        }
        Item {
            visible: root.summaries.length < 2
            Layout.fillWidth: true
        }
        QQC2.Button {
            objectName: "reportSummary_detail"
            Layout.alignment: Qt.AlignVCenter
            onClicked: root.detail()
            background: Rectangle {
                radius: 8
                color: Theme.appPrimaryColor
            }
            contentItem: Text {
                text: Tr.t("report_detail") + "  →"
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
    }
}
