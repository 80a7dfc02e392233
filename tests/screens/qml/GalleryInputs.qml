pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core
import Qorv.Shared

// Gallery page of the shared inputs: every field, the quantity box, the drop-down, the keypad and
// the quick-filter views in their main states. One column on a phone-sized window, two otherwise.
Item {
    id: root
    objectName: "galleryInputs"

    implicitWidth: 1280
    implicitHeight: 800

    readonly property bool wide: root.width > 700
    readonly property real columnWidth: root.wide ? (root.width - 72) / 2 : root.width - 32

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    component Section: Column {
        id: section
        required property string title
        spacing: 6
        QQC2.Label {
            text: section.title
            font.pixelSize: 13
            font.bold: true
            color: Theme.appPrimaryColor
        }
    }

    component Card: Rectangle {
        default property alias content: inner.data
        color: "white"
        radius: 8
        implicitHeight: inner.implicitHeight + 16
        Column {
            id: inner
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 4
        }
    }

    // Brings an item of the page into view (the screenshot tool uses it).
    function reveal(item: Item) {
        const flick = scroll.contentItem
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 120, flick.contentHeight - flick.height))
    }

    QQC2.ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        Flow {
            id: flow
            x: 16
            y: 16
            width: scroll.availableWidth - 32
            spacing: 24
            bottomPadding: 16

            // Text fields.
            Section {
                width: root.columnWidth
                title: "QORVInputText"
                Card {
                    width: parent.width
                    QORVInputText {
                        objectName: "galleryTextHint"
                        width: parent.width
                        model: QORVInputTextModel { hintText: "login_userName" }
                    }
                    QORVInputText {
                        objectName: "galleryTextFilled"
                        width: parent.width
                        model: QORVInputTextModel { text: "Cà phê sữa đá"; hintText: "Tên sản phẩm" }
                    }
                    QORVInputText {
                        objectName: "galleryTextPassword"
                        width: parent.width
                        model: QORVInputTextModel { text: "matkhau123"; isPassword: true; inputFormatters: 10 }
                    }
                    QORVInputText {
                        objectName: "galleryTextReadOnly"
                        width: parent.width
                        model: QORVInputTextModel { text: "Chỉ đọc"; readOnly: true; fillColor: Theme.surfaceMuted }
                    }
                    QORVInputText {
                        objectName: "galleryTextCounter"
                        width: parent.width
                        model: QORVInputTextModel { text: "Ghi chú ngắn"; maxLength: 50 }
                    }
                    QORVInputText {
                        objectName: "galleryTextMultiLine"
                        width: parent.width
                        model: QORVInputTextModel {
                            maxLines: 3
                            text: "Giao hàng trước 10 giờ sáng, gọi điện trước khi đến. Để hàng ở quầy lễ tân nếu không có người nhận."
                        }
                    }
                }
            }

            // Labelled fields and their default checks.
            Section {
                width: root.columnWidth
                title: "QORVInputWithLabel"
                Card {
                    width: parent.width
                    QORVInputWithLabel {
                        id: requiredName
                        objectName: "galleryLabelRequired"
                        width: parent.width
                        textModel: QORVInputTextModel { hintText: "Nhập tên khách hàng" }
                        labelModel: QORVInputLabelModel { label: "Tên khách hàng"; isValidate: true }
                        Component.onCompleted: requiredName.validate()
                    }
                    QORVInputWithLabel {
                        id: phone
                        objectName: "galleryLabelPhone"
                        width: parent.width
                        textModel: QORVInputTextModel { text: "091234"; inputFormatters: 8 }
                        labelModel: QORVInputLabelModel { label: "Số điện thoại" }
                        Component.onCompleted: phone.validate()
                    }
                    QORVInputWithLabel {
                        objectName: "galleryLabelTaxCode"
                        width: parent.width
                        textModel: QORVInputTextModel { text: "0123456789-001"; inputFormatters: 2 }
                        labelModel: QORVInputLabelModel { label: "Mã số thuế" }
                    }
                    QORVInputWithLabel {
                        objectName: "galleryLabelEmail"
                        width: parent.width
                        textModel: QORVInputTextModel { text: "cuahang@tillora.vn"; inputFormatters: 9 }
                        labelModel: QORVInputLabelModel { label: "Email" }
                    }
                }
            }

            // Number fields and the keypad.
            Section {
                width: root.columnWidth
                title: "QORVInputNumber · NumericKeyboardPanel"
                Card {
                    width: parent.width
                    NumericKeyboard { id: cashKeys; text: "1,500,000"; typeFormatInput: 0 }
                    NumericKeyboard { id: rateKeys; text: "12.5"; isPercent: true; lastDecimal: 2; typeFormatInput: 1 }
                    QORVInputNumber {
                        objectName: "galleryNumberCash"
                        width: parent.width
                        keypadHost: keypadHost
                        model: QORVInputNumberModel {
                            label: "shift_openingCash"
                            isValidate: true
                            lastDecimal: 0
                            notifier: cashKeys
                            textModel: QORVInputTextModel {}
                        }
                    }
                    QORVInputNumber {
                        objectName: "galleryNumberRate"
                        width: parent.width
                        keypadHost: keypadHost
                        model: QORVInputNumberModel {
                            label: "Thuế suất (%)"
                            lastDecimal: 2
                            customMaxValue: 100
                            notifier: rateKeys
                            textModel: QORVInputTextModel {}
                        }
                    }
                    NumericKeyboardPanel {
                        objectName: "galleryKeypad"
                        width: parent.width
                        keyboard: cashKeys
                    }
                }
            }

            // Quantity boxes.
            Section {
                width: root.columnWidth
                title: "QORVInputQuantity"
                Card {
                    width: parent.width
                    Rectangle {
                        width: parent.width
                        height: quantities.implicitHeight + 16
                        color: Theme.fieldSurface
                        radius: 6
                        Column {
                            id: quantities
                            x: 8
                            y: 8
                            spacing: 10
                            QORVInputQuantity {
                                objectName: "galleryQuantity"
                                controller: QORVInputTextModel { text: "2" }
                                maxValue: 99
                            }
                            QORVInputQuantity {
                                objectName: "galleryQuantityMax"
                                controller: QORVInputTextModel { text: "3" }
                                maxValue: 10
                                showMaxValue: true
                            }
                            QORVInputQuantity {
                                objectName: "galleryQuantityBlocked"
                                controller: QORVInputTextModel { text: "1.5" }
                                lastDecimal: 2
                                isBlockTap: true
                            }
                            InputQuantity {
                                objectName: "galleryQuantityNoPlus"
                                controller: QORVInputTextModel { text: "5" }
                                isCanPlus: false
                            }
                        }
                    }
                }
            }

            // Drop-downs.
            Section {
                width: root.columnWidth
                title: "DropdownButtonCustom"
                Card {
                    width: parent.width
                    DropdownButtonCustom {
                        id: typeDropdown
                        objectName: "galleryDropdown"
                        width: parent.width
                        color: "white"
                        value: 2
                        items: [
                            { value: 1, text: "Khách lẻ" },
                            { value: 2, text: "Khách sỉ" },
                            { value: 3, text: "Nhà cung cấp" },
                            { value: 4, text: "Đại lý" }
                        ]
                        onChanged: (v) => typeDropdown.value = v
                    }
                    DropdownButtonCustom {
                        objectName: "galleryDropdownHint"
                        width: parent.width
                        color: "white"
                        hint: "customerDetail_selectTypeCustomer"
                        items: [typeA, typeB]
                        DropdownMenuItemCustom { id: typeA; value: "A"; text: "Loại A" }
                        DropdownMenuItemCustom { id: typeB; value: "B"; text: "Loại B" }
                    }
                    DropdownButtonCustom {
                        objectName: "galleryDropdownEmpty"
                        width: parent.width
                        color: "white"
                        hint: "Không có lựa chọn"
                    }
                    DropdownButtonHideUnderlineCustom {
                        width: parent.width
                        Rectangle {
                            width: parent.width
                            height: 48
                            radius: 8
                            color: Theme.surfaceAccent
                            DropdownButtonCustom {
                                id: pageSize
                                objectName: "galleryDropdownNoUnderline"
                                x: 12
                                width: parent.width - 24
                                color: Theme.surfaceAccent
                                value: 20
                                items: [
                                    { value: 10, text: "10 / trang" },
                                    { value: 20, text: "20 / trang" },
                                    { value: 50, text: "50 / trang" }
                                ]
                                onChanged: (v) => pageSize.value = v
                            }
                        }
                    }
                }
            }

            // Quick filters.
            Section {
                width: root.columnWidth
                title: "ButtonDateOption · ListViewChipTime"
                Card {
                    width: parent.width
                    Row {
                        spacing: 16
                        ButtonDateOption {
                            objectName: "galleryFromDate"
                            label: "bills_fromDateText"
                            dateText: "01/02/2024"
                        }
                        ButtonDateOption {
                            objectName: "galleryToDate"
                            label: "bills_toDateText"
                            dateText: ""
                        }
                    }
                    ListViewChipTime {
                        objectName: "galleryChips"
                        width: parent.width
                        title: "Thời gian"
                        chips: [
                            { label: "Hôm nay", value: 0, fromDate: "", toDate: "" },
                            { label: "Hôm qua", value: 1, fromDate: "", toDate: "" },
                            { label: "Tuần này", value: 2, fromDate: "", toDate: "" },
                            { label: "Tháng này", value: 3, fromDate: "", toDate: "" },
                            { label: "Năm nay", value: 4, fromDate: "", toDate: "" }
                        ]
                    }
                }
            }
        }
    }

    // The page's keypad: it shows at the bottom while a number field above has the focus.
    KeypadHost {
        id: keypadHost
        objectName: "galleryKeypadHost"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
