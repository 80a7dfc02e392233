pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The body of the conversion-unit page, as a phone page and as a desktop sheet show it: one
// scrollable bordered card (unit, rate, direct sale, barcode, sale price, description, processing
// area) and "Xong" under it. On a phone the rate and the sale price are typed on the keypad, with
// "Xong" above its keys, and a barcode icon scans; a desktop types them and has no scan icon.
// `fitHeight` is the height the content wants (a sheet sizes itself by it).
ColumnLayout {
    id: root
    objectName: "productUnitForm"

    required property ProductUnitCtrl ctrl
    // The most height the form may take (a sheet's room); the card scrolls inside it.
    property real maxHeight: 10000
    readonly property bool phone: !root.ctrl.isTabletLayout
    readonly property real fitHeight: card.implicitHeight + 24 + done.implicitHeight + 32

    spacing: 0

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
                        text: root.ctrl.unitName
                        hintText: Tr.t("productDetail_hintUnit")
                        readOnly: !root.ctrl.unitNameEditable
                        maxLines: 1
                        maxLength: 50
                        iconNextInputAction: QORVInputTextModel.Next
                        trailing: root.ctrl.unitNameEditable ? null : chooseMark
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
                        notifier: root.ctrl.convertRateNotifier
                        lastDecimal: root.ctrl.priceDecimals
                    }
                    onEdited: root.ctrl.convertRateEdited()
                }

                QORVItemSwitch {
                    objectName: "productUnit_directSale"
                    Layout.fillWidth: true
                    Layout.leftMargin: -8
                    Layout.rightMargin: -8
                    title: "productDetail_directSale"
                    value: root.ctrl.isDirectSale
                    onToggled: (on) => {
                        root.dropFocus()
                        root.ctrl.isDirectSale = on
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    QORVInputWithLabel {
                        id: barcodeField
                        objectName: "productUnit_barcode"
                        Layout.fillWidth: true
                        labelModel: QORVInputLabelModel {
                            label: "productDetail_barcode"
                        }
                        textModel: QORVInputTextModel {
                            text: root.ctrl.barcode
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
                    Item {
                        objectName: "productUnit_scan"
                        visible: root.phone
                        Layout.alignment: Qt.AlignBottom
                        Layout.bottomMargin: 4
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 44
                        QORVIcon {
                            anchors.centerIn: parent
                            source: Qt.resolvedUrl("icons/barcode.svg")
                            color: Theme.appPrimaryColor
                            size: 28
                        }
                        MouseArea {
                            objectName: "productUnit_scan_tap"
                            anchors.fill: parent
                            onClicked: root.ctrl.scanBarcodeUnit()
                        }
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
                        notifier: root.ctrl.salePriceNotifier
                        lastDecimal: root.ctrl.priceDecimals
                    }
                }
                Text {
                    objectName: "productUnit_salePriceError"
                    visible: root.ctrl.salePriceError.length > 0 && priceField.errorText.length === 0
                    Layout.fillWidth: true
                    Layout.topMargin: -8
                    text: root.ctrl.salePriceError
                    wrapMode: Text.Wrap
                    color: Theme.error
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }

                ColumnLayout {
                    Layout.fillWidth: true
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
                        text: root.ctrl.description
                        wrapMode: Text.Wrap
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                    }
                }

                ProcessingAreaChoiceRow {
                    objectName: "productUnit_area"
                    Layout.fillWidth: true
                    areaName: root.ctrl.processingAreaName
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
        buttonBar: Component {
            QORVElevatedButton {
                objectName: "productUnit_keypadDone"
                height: 44
                text: "productDetail_done"
                color: Theme.appPrimaryColor
                onPressed: root.save()
            }
        }
    }

    function save() {
        root.dropFocus()
        root.ctrl.saveProductUnit()
    }
}
