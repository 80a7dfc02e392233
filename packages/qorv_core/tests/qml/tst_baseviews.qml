import QtQuick
import QtTest
import Qorv.Core

// The base views: the rows of EasyListView, the ticket shape and the busy states of
// BaseGetWidget.
TestCase {
    id: tc
    name: "BaseViews"
    when: windowShown
    visible: true
    width: 400
    height: 800

    Component { id: row; Item { property int index: -1; height: 30 } }
    Component { id: list; EasyListView { width: 300; height: 600 } }

    function kinds(view) {
        return view.rows.map(r => r.kind === "data" || r.kind === "divider" ? r.kind + r.index : r.kind)
    }

    function test_rows_data() {
        return [
            { tag: "3 items with dividers", count: 3, header: false, footer: false, divider: true,
              rows: ["data0", "divider0", "data1", "divider1", "data2"] },
            { tag: "1 item with dividers", count: 1, header: false, footer: false, divider: true, rows: ["data0"] },
            { tag: "header, footer, 2 items", count: 2, header: true, footer: true, divider: false,
              rows: ["header", "data0", "data1", "footer"] },
            { tag: "header, footer, 2 items, dividers", count: 2, header: true, footer: true, divider: true,
              rows: ["header", "data0", "divider0", "data1", "footer"] },
            { tag: "no items", count: 0, header: true, footer: true, divider: true, rows: ["header", "footer"] },
            { tag: "no items, only a footer", count: 0, header: false, footer: true, divider: false, rows: ["footer"] },
            { tag: "nothing", count: 0, header: false, footer: false, divider: true, rows: [] },
        ]
    }
    function test_rows(data) {
        const v = createTemporaryObject(list, tc, {
            itemCount: data.count,
            itemDelegate: row,
            headerDelegate: data.header ? row : null,
            footerDelegate: data.footer ? row : null,
            dividerDelegate: data.divider ? row : null,
        })
        compare(kinds(v), data.rows)
        compare(v.count, data.rows.length)
    }

    function test_delegatesGetTheirIndex() {
        const v = createTemporaryObject(list, tc, { itemCount: 3, itemDelegate: row, dividerDelegate: row })
        tryCompare(v, "count", 5)
        waitForRendering(v)
        const seen = []
        for (let i = 0; i < 5; ++i) {
            const host = v.itemAtIndex(i)
            verify(host)
            seen.push(host.kind + host.item.index)
            compare(host.item.width, 300)
        }
        compare(seen, ["data0", "divider0", "data1", "divider1", "data2"])
    }

    Component { id: ticket; DolDurmaClipper { width: 300; height: 120 } }
    function test_ticketNotches() {
        const t = createTemporaryObject(ticket, tc)
        compare(t.notchLowerY, 60) // half the height without an offset
        t.notchBottomOffset = 20
        compare(t.notchLowerY, 100)
    }
}
