pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The body of the conversion-unit page, as a phone page and as a desktop sheet show it: one
// scrollable bordered card (unit, rate, direct sale, barcode, sale price, description, processing
// area) and "Xong" under it. On a phone the rate and the sale price are typed on the keypad, with
// "Xong" above its keys; a desktop types them. The texts are the controller's: the keypads hold
// a copy, handed over on each edit and refreshed when the controller rewrites them (the "0" of
// an emptied rate, the suggested price).
ColumnLayout {
    id: root
    objectName: "productUnitForm"

    required property ProductUnitCtrl ctrl
    // The controller goes before the sheet that shows it.
    readonly property bool live: root.ctrl !== null
    // The shared fields pad their label and text by this much; the other rows follow them.
    readonly property real inset: 8
    // The most height the form may take (a sheet's room); the card scrolls inside it.
    property real maxHeight: 10000
    readonly property bool phone: root.live && !root.ctrl.isTabletLayout

    spacing: 0

    // The keypads of the rate and the sale price (money text with the store's unit-price
    // decimals and a decimal point).
    NumericKeyboard {
        id: rateKeys
        isPercent: true
        lastDecimal: root.live ? root.ctrl.priceDecimals : 0
    }
    NumericKeyboard {
        id: priceKeys
        isPercent: true
        lastDecimal: root.live ? root.ctrl.priceDecimals : 0
    }
    function pullTexts() {
        if (!root.live)
            return
        if (rateKeys.text !== root.ctrl.convertRate)
            rateKeys.text = root.ctrl.convertRate
        if (priceKeys.text !== root.ctrl.salePrice)
            priceKeys.text = root.ctrl.salePrice
    }
    Connections {
        target: root.ctrl
        function onInputsChanged() {
            root.pullTexts()
        }
    }
    Component.onCompleted: root.pullTexts()

    // A field's keyboard goes when the switch moves or the page saves.
    function dropFocus() {
        root.forceActiveFocus()
        Qt.inputMethod.hide()
    }

    Flickable {
        id: scroller
        objectName: "productUnitForm_scroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Math.min(contentHeight, root.maxHeight - done.implicitHeight - 32)
        contentHeight: card.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        QORVCardBase {
            id: card
            x: 12
            y: 12
            width: scroller.width - 24
            implicitHeight: fields.implicitHeight + 24
            getShadow: false
            colorBorder: Theme.border

            ColumnLayout {
                id: fields
                x: 12
                y: 12
                width: card.width - 24
                spacing: 12

                QORVInputWithLabel {
                    objectName: "productUnit_name"
                    Layout.fillWidth: true
                    labelModel: QORVInputLabelModel {
                        label: "productDetail_selectProductUnit"
                    }
                    textModel: QORVInputTextModel {
                        text: root.live ? root.ctrl.unitName : ""
                        hintText: Tr.t("productDetail_hintUnit")
                        readOnly: !root.live || !root.ctrl.unitNameEditable
                        maxLines: 1
                        // A chosen unit shows no count: only a typed name has a limit.
                        maxLength: root.live && root.ctrl.unitNameEditable ? 50 : 0
                        iconNextInputAction: QORVInputTextModel.Next
                        trailing: root.live && root.ctrl.unitNameEditable ? null : chooseMark
                    }
                    onEdited: (text) => {
                        if (root.ctrl.unitNameEditable)
                            root.ctrl.unitName = text
                    }
                    onTapped: {
                        if (!root.ctrl.unitNameEditable)
                            root.ctrl.onTapUnitName()
                    }
                }
                Component {
                    id: chooseMark
                    QORVIcon {
                        glyph: "expand_more"
                        color: Theme.appPrimaryColor
                        size: 24
                    }
                }

                QORVInputNumber {
                    id: rateField
                    objectName: "productUnit_rate"
                    Layout.fillWidth: true
                    keypadHost: root.phone ? keypad : null
                    model: QORVInputNumberModel {
                        label: "productDetail_convertRate"
                        hintText: Tr.t("productDetail_enterConvertRate")
                        notifier: rateKeys
                        lastDecimal: root.live ? root.ctrl.priceDecimals : 0
                    }
                    onEdited: root.ctrl.convertRate = rateKeys.text
                }

                QORVItemSwitch {
                    objectName: "productUnit_directSale"
                    Layout.fillWidth: true
                    title: "productDetail_directSale"
                    value: root.live && root.ctrl.isDirectSale
                    onToggled: (on) => {
                        root.dropFocus()
                        root.ctrl.isDirectSale = on
                    }
                }

                QORVInputWithLabel {
                    id: barcodeField
                    objectName: "productUnit_barcode"
                    Layout.fillWidth: true
                    labelModel: QORVInputLabelModel {
                        label: "productDetail_barcode"
                    }
                    textModel: QORVInputTextModel {
                        text: root.live ? root.ctrl.barcode : ""
                        maxLines: 1
                        maxLength: 50
                        iconNextInputAction: QORVInputTextModel.Next
                    }
                    onEdited: (text) => root.ctrl.barcode = text
                    onNextRequested: {
                        if (priceField.editor)
                            priceField.editor.forceActiveFocus()
                    }
                }

                QORVInputNumber {
                    id: priceField
                    objectName: "productUnit_salePrice"
                    Layout.fillWidth: true
                    keypadHost: root.phone ? keypad : null
                    model: QORVInputNumberModel {
                        label: "productDetail_salePrice"
                        hintText: Tr.t("productDetail_hintOutPrice")
                        isValidate: true
                        notifier: priceKeys
                        lastDecimal: root.live ? root.ctrl.priceDecimals : 0
                    }
                    onEdited: root.ctrl.salePrice = priceKeys.text
                }
                Text {
                    objectName: "productUnit_salePriceError"
                    visible: root.live && root.ctrl.salePriceError.length > 0 && priceField.errorText.length === 0
                    Layout.fillWidth: true
                    Layout.leftMargin: root.inset
                    Layout.rightMargin: root.inset
                    Layout.topMargin: -8
                    text: root.live ? root.ctrl.salePriceError : ""
                    wrapMode: Text.Wrap
                    color: Theme.error
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: root.inset
                    Layout.rightMargin: root.inset
                    spacing: 4
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("productDetail_description")
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium.size
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "productUnit_description"
                        Layout.fillWidth: true
                        Layout.minimumHeight: 20
                        text: root.live ? root.ctrl.description : ""
                        wrapMode: Text.Wrap
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                    }
                }

                ProcessingAreaChoiceRow {
                    objectName: "productUnit_area"
                    Layout.fillWidth: true
                    Layout.leftMargin: root.inset
                    Layout.rightMargin: root.inset
                    areaName: root.live ? root.ctrl.processingAreaName : ""
                    onTap: root.ctrl.onTapProcessingArea()
                }
            }
        }
    }

    QORVElevatedButton {
        id: done
        objectName: "productUnit_done"
        visible: !keypad.shown
        Layout.fillWidth: true
        Layout.margins: 16
        Layout.preferredHeight: 44
        text: "productDetail_done"
        color: Theme.appPrimaryColor
        onPressed: root.save()
    }

    KeypadHost {
        id: keypad
        objectName: "productUnit_keypad"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        // "Xong" above the keys; it takes no focus, so the keypad stays until it saves.
        buttonBar: Component {
            Item {
                width: parent ? parent.width : 360
                implicitHeight: 52
                Rectangle {
                    objectName: "productUnit_keypadDone"
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 8
                    color: keypadDoneTap.pressed ? Qt.darker(Theme.appPrimaryColor, 1.12) : Theme.appPrimaryColor
                    Text {
                        anchors.centerIn: parent
                        text: Tr.t("productDetail_done")
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                    MouseArea {
                        id: keypadDoneTap
                        anchors.fill: parent
                        onClicked: {
                            if (TapGuard.accept(done))
                                root.save()
                        }
                    }
                }
            }
        }
    }

    function save() {
        root.dropFocus()
        root.ctrl.saveProductUnit()
    }
}
