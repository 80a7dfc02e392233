import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ReceiptPayment

// The card at the top of the cash book: "Thu chi" with the period button, the balance in green,
// and the period's receipts (orange) and payments (blue) side by side.
QORVCardBase {
    id: root
    objectName: "receiptPaymentSummary"
    required property ReceiptPaymentCtrl controller

    implicitHeight: lines.implicitHeight + 24

    ColumnLayout {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 10

        // The title and the period button.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("receiptPayment_receiptPayment")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Rectangle {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: periodRow.implicitWidth + 16
                height: 32
                radius: 16
                color: Theme.surfaceAccent
                Row {
                    id: periodRow
                    anchors.centerIn: parent
                    spacing: 6
                    QORVIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("icons/calendar.svg")
                        color: Theme.appPrimaryColor
                        size: 18
                    }
                    Text {
                        objectName: "receiptPaymentPage_period"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.controller.dateFilterName
                        color: Theme.appPrimaryColor
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    QORVIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("icons/expand_more.svg")
                        color: Theme.appPrimaryColor
                        size: 18
                    }
                }
                MouseArea {
                    objectName: "receiptPaymentPage_period_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (!TapGuard.accept("receiptPaymentPage/period"))
                            return
                        Qt.inputMethod.hide()
                        root.controller.onFilter()
                    }
                }
            }
        }

        // The balance.
        Row {
            Layout.fillWidth: true
            spacing: 0
            Text {
                text: Tr.t("receiptPayment_remain")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            Text {
                objectName: "receiptPaymentPage_balance"
                text: root.controller.balance
                color: Theme.success
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Bold
            }
        }

        // The two totals.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: [
                    { key: "receiptPayment_totalReceive", name: "receiptPaymentPage_totalReceive",
                      icon: "icons/arrow_down.svg", payment: false },
                    { key: "receiptPayment_totalPayment", name: "receiptPaymentPage_totalPayment",
                      icon: "icons/arrow_up.svg", payment: true }
                ]
                delegate: Rectangle {
                    id: box
                    required property var modelData
                    readonly property color tint: box.modelData.payment ? Theme.appPrimaryColor : Theme.warning
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 64
                    radius: 8
                    color: box.modelData.payment ? Theme.surfaceAccent : Theme.warningSurface
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 8
                        QORVIcon {
                            source: Qt.resolvedUrl(box.modelData.icon)
                            color: box.tint
                            size: 24
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: Tr.t(box.modelData.key)
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: box.modelData.name
                                Layout.fillWidth: true
                                text: box.modelData.payment ? root.controller.totalPayment : root.controller.totalReceive
                                color: box.tint
                                font.family: Theme.fontFamily
                                font.pixelSize: 16
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
