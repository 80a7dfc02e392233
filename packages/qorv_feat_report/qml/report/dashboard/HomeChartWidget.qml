import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The home dashboard: one card holding the header (the link to the report page and the period
// button) and the chart cards in the order the user last arranged them. A card is dragged by a
// press on it outside its buttons; a drop hands the dashboard the card's place and the gap it was
// dropped in (counted before the card is taken out), and the order is remembered. The home screen
// gives `chartCallback`: the dashboard hands it its reload and uses its create-order action.
ReportCard {
    id: root
    objectName: "homeChartWidget"

    required property var chartCallback
    readonly property bool tablet: AppConfig.isTabletDevice
    property HomeChartDashboard dashboard: null
    property bool dragging: false
    // How many times the home screen asked the charts to reload.
    property int reloads: 0

    implicitHeight: column.implicitHeight + 24

    // The home screen's reload (after an order was created from here).
    function reload() {
        root.reloads += 1
        if (root.dashboard)
            root.dashboard.refresh()
    }

    Component.onCompleted: {
        root.dashboard = ChartNav.dashboard(root, root.chartCallback, root.tablet)
        if (root.chartCallback)
            root.chartCallback.handOverReload(root)
    }

    Component {
        id: billCard
        HomeBillChart {
            simple: true
            controller: root.dashboard ? root.dashboard.flatChart : null
        }
    }
    Component {
        id: financeCard
        HomeLineChart {
            simple: true
            controller: root.dashboard ? root.dashboard.lineChart : null
        }
    }
    Component {
        id: invoiceCard
        HomePieChartWrapper {
            simple: true
            controller: root.dashboard ? root.dashboard.pieChart : null
        }
    }
    Component {
        id: financeRow
        RowLayout {
            spacing: 12
            implicitHeight: Math.max(finance.implicitHeight, invoice.implicitHeight)
            HomeLineChart {
                id: finance
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                simple: true
                controller: root.dashboard ? root.dashboard.lineChart : null
            }
            HomePieChartWrapper {
                id: invoice
                Layout.preferredWidth: 360
                Layout.alignment: Qt.AlignTop
                simple: true
                controller: root.dashboard ? root.dashboard.pieChart : null
            }
        }
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8

        HomeChartFilter {
            Layout.fillWidth: true
            filterController: root.dashboard ? root.dashboard.filterController : null
        }

        Item {
            id: cards
            objectName: "homeChartWidget_cards"
            Layout.fillWidth: true
            Layout.preferredHeight: list.implicitHeight

            Column {
                id: list
                width: parent.width
                spacing: 8
                Repeater {
                    id: repeater
                    objectName: "homeChartWidget_list"
                    model: root.dashboard ? root.dashboard.charts : null
                    delegate: Item {
                        id: slot
                        required property int identity
                        required property int index
                        objectName: "homeChartWidget_card_" + slot.identity
                        width: list.width
                        height: card.implicitHeight
                        z: handle.drag.active ? 10 : 0

                        Rectangle {
                            id: lift
                            width: slot.width
                            height: slot.height
                            radius: 8
                            color: "white"
                            border.width: handle.drag.active ? 1 : 0
                            border.color: Theme.border
                            MouseArea {
                                id: handle
                                objectName: slot.objectName + "_drag"
                                anchors.fill: parent
                                preventStealing: true
                                drag.target: lift
                                drag.axis: Drag.YAxis
                                drag.threshold: 8
                                onPressed: root.dragging = true
                                onCanceled: {
                                    root.dragging = false
                                    lift.y = 0
                                }
                                onReleased: {
                                    root.dragging = false
                                    const moved = handle.drag.active || lift.y !== 0
                                    const centre = slot.y + lift.y + slot.height / 2
                                    lift.y = 0
                                    if (moved)
                                        root.dashboard.reorder(slot.index, root.dropGap(slot.index, centre))
                                }
                            }
                            Loader {
                                id: card
                                width: parent.width
                                sourceComponent: slot.identity === 1 ? billCard
                                                 : slot.identity === 2 ? (root.tablet ? financeRow : financeCard)
                                                 : slot.identity === 3 ? invoiceCard : null
                            }
                        }
                    }
                }
            }
        }
    }

    // The gap a card dropped with its centre at `centre` lands in, counted before it is taken out.
    function dropGap(from, centre) {
        let above = 0
        for (let i = 0; i < repeater.count; ++i) {
            if (i === from)
                continue
            const other = repeater.itemAt(i)
            if (other && other.y + other.height / 2 < centre)
                above += 1
        }
        return above > from ? above + 1 : above
    }
}
