pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The tax reduction of the bill being sold, in the order sheet titled "Giảm trừ thuế (%)": the
// switch, the rate chips, the reduction amount (computed from the chip, still editable), the
// result note, and "Đồng ý" fixed below. The sheet is given the bill's reduction (`model`); its
// own controller is made when the page is built and closes the sheet with the new one.
QORVBottomSheet {
    id: root
    objectName: "discountVatPage"
    property var model: null
    readonly property DiscountVatCtrl ctrl: holder.controller
    readonly property real sideMargin: AppConfig.isTabletDevice ? 20 : 12
    // The switch and the amount field pad their own text by this much: the other rows follow it.
    readonly property real rowPadding: 8

    // The sheet is as tall as the page, at most the room the window gives it (the rows then
    // scroll above the button).
    isMiniSize: true
    isFitContent: true

    DiscountVatHolder {
        id: holder
        sheetId: root.sheetId
        model: root.model
        onCloseRequested: (result) => root.close(result)
    }

    ColumnLayout {
        width: parent.width
        height: Math.min(implicitHeight, root.geometry.maxHeight - root.box.chrome)
        spacing: 0
        visible: root.ctrl !== null

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            contentHeight: column.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                x: root.sideMargin - root.rowPadding
                y: 12
                width: parent.width - 2 * x
                spacing: 12

                QORVItemSwitch {
                    objectName: "discountVat_switch"
                    Layout.fillWidth: true
                    title: "order_discountVatTitile"
                    enabled: root.ctrl !== null && !root.ctrl.isLineTaxReduction
                    value: root.ctrl !== null && root.ctrl.haveDiscountVat
                    onToggled: (on) => {
                        // The system keyboard hides, and the amount field lets go of the focus.
                        if (amountField.editor)
                            amountField.editor.focus = false
                        Qt.inputMethod.hide()
                        root.ctrl.changeSwitch(on)
                    }
                }
                Flow {
                    objectName: "discountVat_rates"
                    visible: root.ctrl !== null && root.ctrl.haveDiscountVat && !root.ctrl.isLineTaxReduction
                    Layout.fillWidth: true
                    Layout.leftMargin: root.rowPadding
                    Layout.rightMargin: root.rowPadding
                    spacing: 8
                    Repeater {
                        model: root.ctrl ? root.ctrl.rates : []
                        delegate: QORVFilterButton {
                            id: chip
                            required property var modelData
                            objectName: "discountVat_rate_" + chip.modelData.key
                            width: 72
                            height: 40
                            text: chip.modelData.text
                            isSelected: root.ctrl !== null && root.ctrl.selectedRateKey === chip.modelData.key
                            onTap: root.ctrl.selectRate(chip.modelData.key)
                        }
                    }
                }
                OrderDivider {
                    Layout.fillWidth: true
                    Layout.leftMargin: root.rowPadding
                    Layout.rightMargin: root.rowPadding
                    thickness: 1
                }
                // Phones edit the amount with the keypad only; the desktop takes typing, which the
                // controller writes back.
                QORVInputNumber {
                    id: amountField
                    objectName: "discountVat_amount"
                    visible: root.ctrl !== null && root.ctrl.haveDiscountVat
                    Layout.fillWidth: true
                    keypadHost: InputFormatter.isDesktopPlatform ? null : keypad
                    model: QORVInputNumberModel {
                        label: Tr.t("order_discountVatTotal")
                        notifier: root.ctrl ? root.ctrl.vatAmountNotifier : null
                        lastDecimal: root.ctrl === null ? 0
                                     : InputFormatter.isDesktopPlatform ? root.ctrl.typedDecimals
                                     : root.ctrl.amountDecimals
                    }
                    onEdited: (text) => {
                        if (InputFormatter.isDesktopPlatform)
                            root.ctrl.typeAmount(text)
                    }
                }
                Text {
                    objectName: "discountVat_resultTitle"
                    visible: root.ctrl !== null && root.ctrl.haveDiscountVat
                    Layout.fillWidth: true
                    Layout.leftMargin: root.rowPadding
                    Layout.rightMargin: root.rowPadding
                    text: Tr.t("order_discountVatResult")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
                Text {
                    objectName: "discountVat_result"
                    visible: root.ctrl !== null && root.ctrl.haveDiscountVat
                    Layout.fillWidth: true
                    Layout.leftMargin: root.rowPadding
                    Layout.rightMargin: root.rowPadding
                    text: root.ctrl ? root.ctrl.resultText : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textPrimary
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "discountVat_note"
                    Layout.fillWidth: true
                    Layout.leftMargin: root.rowPadding
                    Layout.rightMargin: root.rowPadding
                    text: Tr.t("order_discountVatNote")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.italic: true
                    color: Theme.error
                    wrapMode: Text.Wrap
                }
            }
        }

        QORVElevatedButton {
            objectName: "discountVat_accept"
            visible: !keypad.shown
            Layout.fillWidth: true
            Layout.margins: root.sideMargin
            Layout.preferredHeight: 44
            text: "label_accept"
            color: Theme.appPrimaryColor
            radius: 4
            onPressed: root.ctrl.confirmDiscount()
        }

        KeypadHost {
            id: keypad
            objectName: "discountVat_keypad"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }
}
