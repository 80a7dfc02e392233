import QtQuick
import QtTest
import Qorv.Core
import Qorv.Shared

// The small rules of the shared widgets.
TestCase {
    id: tc
    name: "Widgets"
    when: windowShown
    visible: true
    width: 600
    height: 900

    function init() {
        AppConfig.viewSize = Qt.size(390, 844)
    }

    Component { id: infoLine; QORVMultiInforLine { width: 390 } }
    function test_moneyLine_data() {
        return [
            { tag: "money", props: { value: 1500000, isMoney: true }, text: "1,500,000 ₫" },
            { tag: "minus", props: { value: 1500000, isMoney: true, isMinus: true }, text: "- 1,500,000 ₫" },
            { tag: "no unit", props: { value: 1500000, isMoney: true, hideUnit: true }, text: "1,500,000" },
            { tag: "text", props: { value: "Khách lẻ" }, text: "Khách lẻ" },
        ]
    }
    function test_moneyLine(data) {
        const line = createTemporaryObject(infoLine, tc, data.props)
        compare(findChild(line, "multiInforLine_value").text, data.text)
    }
    function test_highlightChosenOnce() {
        const line = createTemporaryObject(infoLine, tc, { label: "label_total", value: 1, isBlue: true })
        compare(line.highlight, Theme.appPrimaryColor)
        line.isBlue = false
        line.isGreen = true
        compare(line.highlight, Theme.appPrimaryColor)
    }

    Component {
        id: button
        QORVElevatedButton {
            width: 200
            property int runs: 0
            text: "label_confirm"
            onPressed: ++runs
        }
    }
    function test_elevatedButton() {
        const b = createTemporaryObject(button, tc, { isLoading: true })
        verify(findChild(b, "elevatedButton_spinner").visible)
        mouseClick(b)
        compare(b.runs, 0) // loading: a press does nothing
        b.isLoading = false
        mouseClick(b)
        mouseClick(b) // within 2 s: dropped by the guard
        compare(b.runs, 1)
        compare(findChild(b, "elevatedButton_label").text, "Xác nhận")
    }

    Component { id: itemLine; QORVItemLine { width: 390; title: "Cấu hình in" } }
    function test_itemLineLeading() {
        const withLogo = createTemporaryObject(itemLine, tc)
        verify(findChild(withLogo, "itemLine_logo").visible)
        const none = createTemporaryObject(itemLine, tc, { isShowLeading: false })
        verify(!findChild(none, "itemLine_leading").visible)
        compare(findChild(none, "itemLine_title").text, "Cấu hình in") // shown as given
    }

    Component {
        id: vatHost
        Item {
            width: 390
            height: 844
            property int picked: -100
            property alias sheet: s
            QORVBottomSheetVAT { id: s; onSelected: (rate) => parent.picked = rate }
        }
    }
    function test_vatSheet() {
        const host = createTemporaryObject(vatHost, tc)
        host.sheet.vatRate = 8
        const row8 = findChild(host.sheet, "vatRow_8")
        verify(row8)
        compare(row8.children[0].color, Theme.accent)
        compare(findChild(host.sheet, "vatRow_5").children[0].color, Qt.color("black"))
        let closed = false
        host.sheet.closeRequested.connect(() => closed = true)
        mouseClick(findChild(host.sheet, "vatRow_-1"))
        compare(host.picked, -1)
        verify(closed)
        host.sheet.vatRate = -4
        compare(findChild(host.sheet, "vatRow_8").children[0].color, Qt.color("black"))
    }

    Component { id: product; QORVImageProduct {} }
    function test_productPlaceholder() {
        const p = createTemporaryObject(product, tc)
        compare(p.width, 70)
        compare(p.height, 70)
        tryVerify(() => findChild(p, "imageProduct_icon") !== null)
        verify(String(findChild(p, "imageProduct_icon").source).endsWith("products.svg"))
        const gas = createTemporaryObject(product, tc, { isGas: true, url: "" })
        tryVerify(() => findChild(gas, "imageProduct_icon") !== null)
        verify(String(findChild(gas, "imageProduct_icon").source).endsWith("ic_gas-cylinder.svg"))
        const bordered = createTemporaryObject(product, tc, { isBorder: true })
        compare(bordered.border.width, 1)
        compare(bordered.borderColor, Theme.borderLightPrimary)
    }

    Component {
        id: actionSheet
        Item {
            width: 390
            height: 844
            property alias item: row
            QORVBottomSheet {
                id: sheet
                title: "label_menu"
                isMiniSize: true
                QORVItemBottomSheet { id: row; width: 300; text: "label_confirm" }
            }
        }
    }
    function test_itemBottomSheetClosesFirst() {
        const host = createTemporaryObject(actionSheet, tc)
        const order = []
        host.item.tap.connect(() => order.push("action"))
        host.children[0].closeRequested.connect(() => order.push("closed"))
        mouseClick(host.item)
        compare(order, ["closed", "action"])
    }

    Component {
        id: sheetFrame
        Item {
            width: 390
            height: 900
            property alias sheet: s
            QORVBottomSheet { id: s; title: "label_menu"; isMiniSize: true }
        }
    }
    function test_miniSheetBody() {
        AppConfig.viewSize = Qt.size(390, 900)
        const host = createTemporaryObject(sheetFrame, tc)
        compare(findChild(host.sheet, "bottomSheet_body").height, 450)
        host.sheet.closeButton = null
        tryCompare(host.sheet, "closeButton", null)
        tryVerify(() => findChild(host.sheet, "bottomSheet_close") === null)
    }

    Component {
        id: createButton
        QORVCreateButton {
            property int taps: 0
            onTap: ++taps
        }
    }
    // The lists' add button: a 40 × 40 accent square whose plus comes from the shared package, and a
    // tap runs the action at once (no tap guard: two taps are two actions).
    function test_createButtonDrawsItsPlusAndTaps() {
        const o = createTemporaryObject(createButton, tc)
        compare(o.width, 40)
        compare(o.height, 40)
        compare(o.color, Theme.appPrimaryColor)
        const plus = o.children[0].children[0]
        tryCompare(plus, "status", Image.Ready)
        compare(plus.color, Qt.color("white"))
        mouseClick(o)
        wait(50)
        mouseClick(o)
        compare(o.taps, 2)
    }
}
