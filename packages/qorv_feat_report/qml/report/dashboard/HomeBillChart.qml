pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The orders card. Short form (home): a green shop-front, the number of all orders with
// "(Tổng số)" and "Tạo đơn hàng" at the right; a tap on the title opens the report page. Full
// form (the report page's tab): one block per figure (all orders, orders in progress) under the
// spinner while the controller loads, and "Tạo đơn hàng" at the foot; a tap on the title reloads.
Item {
    id: root
    objectName: "homeBillChart"

    property bool simple: true
    property var controller: ReportCharts.flatChart()
    property var filterController: root.simple ? null : ReportCharts.filterController()

    readonly property var points: root.controller ? root.controller.data : []
    readonly property var firstValue: root.points.length > 0 ? root.points[0].yValue : undefined

    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8

        HomeChartTitle {
            objectName: "homeBillChart_title"
            Layout.fillWidth: true
            simple: root.simple
            title: "home_homeBill"
            subTitle: "home_quantity"
            filterController: root.filterController
            onTap: root.simple ? ChartNav.navToReportPage() : root.controller.reload()
        }
        RowLayout {
            visible: root.simple
            Layout.fillWidth: true
            spacing: 8
            QORVIcon {
                glyph: "storefront"
                color: Theme.success
                size: 28
            }
            Text {
                objectName: "homeBillChart_total"
                text: ReportFormat.toMoneyFormat(root.firstValue)
                color: Theme.textHeading
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
            }
            Text {
                Layout.fillWidth: true
                text: "(" + Tr.t("bills_totalBill") + ")"
                color: Theme.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            QQC2.Button {
                objectName: "homeBillChart_createBill"
                flat: true
                text: Tr.t("home_createBill")
                font.family: Theme.fontFamily
                onClicked: ChartNav.createBill()
            }
        }
        LoadingCircle {
            visible: !root.simple
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            loading: root.controller !== null && root.controller.isLoading
            RowLayout {
                anchors.fill: parent
                spacing: 8
                Repeater {
                    model: root.points
                    delegate: ColumnLayout {
                        id: block
                        required property var modelData
                        required property int index
                        objectName: "homeBillChart_block_" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 2
                        Text {
                            objectName: block.objectName + "_value"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: ReportFormat.toMoneyFormat(block.modelData.yValue)
                            color: block.modelData.color
                            font.family: Theme.fontFamily
                            font.pixelSize: 24
                            font.bold: true
                        }
                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: Tr.t(block.modelData.xValue)
                            color: Theme.textSubtle
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
        HomeChartButton {
            objectName: "homeBillChart_createBillButton"
            visible: !root.simple
            Layout.alignment: Qt.AlignRight
            text: "home_createBill"
            onPressed: ChartNav.createBill()
        }
    }
}
