pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The exchange of the bill's customer's card points, in the order sheet titled "Quy đổi điểm":
// on a ticket card the point balance and the card's rate, then the points to exchange and the
// money they give (shown, not typed), and the confirm; under the card the keypad of the points,
// whose confirm key takes the button's place while it shows.
QORVBottomSheet {
    id: root
    objectName: "exchangePointSheet"
    backgroundColor: Theme.surfaceMuted

    readonly property ExchangePointCtrl ctrl: root.controller
    readonly property real sideMargin: AppConfig.isTabletDevice ? 20 : 8

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: root.ctrl !== null

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: card.height + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            OrderTicketCard {
                id: card
                x: root.sideMargin
                y: 12
                width: parent.width - 2 * root.sideMargin
                height: column.implicitHeight + 24
                // The notches sit on the dotted rule under the rate.
                position: card.height - (column.y + rule.y + rule.height / 2 + 10)

                ColumnLayout {
                    id: column
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8

                    QORVMultiInforLine {
                        objectName: "exchangePoint_balance"
                        Layout.fillWidth: true
                        padding: 4
                        label: "order_accumulatedPoint"
                        value: root.ctrl ? root.ctrl.pointBalanceText : ""
                        textMoneyColor: Theme.error
                    }
                    QORVMultiInforLine {
                        objectName: "exchangePoint_rate"
                        Layout.fillWidth: true
                        padding: 4
                        label: "order_levelExchange"
                        value: root.ctrl ? root.ctrl.rateText : ""
                        textMoneyColor: Theme.success
                    }
                    OrderTextDivider {
                        id: rule
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "exchangePoint_notice"
                        visible: root.ctrl !== null && !root.ctrl.canExchange
                        Layout.fillWidth: true
                        text: root.ctrl ? Tr.t(root.ctrl.notice) : ""
                        color: Theme.error
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                    }
                    QORVInputNumber {
                        objectName: "exchangePoint_points"
                        Layout.fillWidth: true
                        keypadHost: keypad
                        model: QORVInputNumberModel {
                            label: Tr.t("order_pointExchange")
                            notifier: root.ctrl ? root.ctrl.pointField : null
                            textModel: QORVInputTextModel {
                                readOnly: root.ctrl === null || !root.ctrl.canExchange
                            }
                            lastDecimal: 0
                            customMaxValue: root.ctrl ? root.ctrl.maxPoint : undefined
                            autofocus: root.ctrl !== null && root.ctrl.canExchange
                        }
                    }
                    QORVInputNumber {
                        objectName: "exchangePoint_money"
                        Layout.fillWidth: true
                        model: QORVInputNumberModel {
                            label: Tr.t("order_moneyExchange")
                            notifier: root.ctrl ? root.ctrl.moneyField : null
                            textModel: QORVInputTextModel {
                                readOnly: true
                            }
                            lastDecimal: 0
                        }
                    }
                    // While the keypad shows, its confirm key confirms.
                    QORVElevatedButton {
                        objectName: "exchangePoint_confirm"
                        visible: !keypad.shown
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        text: "order_confirmOrder"
                        enabled: root.ctrl !== null && root.ctrl.canConfirm
                        color: enabled ? Theme.appPrimaryColor : Theme.buttonDisabled
                        radius: 4
                        onPressed: root.ctrl.savePoint()
                    }
                }
            }
        }

        KeypadHost {
            id: keypad
            objectName: "exchangePoint_keypad"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }
}
