pragma ComponentBehavior: Bound
import QtQuick
import "easylistrows.js" as Rows

// A list with an optional header, footer and dividers, all rows of one scrolling list. The
// caller's components may declare `property int index`: an item gets its item index, a divider
// the index of the item above it. Each row is as wide as the list.
ListView {
    id: root
    objectName: "easyListView"
    property int itemCount: 0
    property Component itemDelegate
    property Component headerDelegate: null
    property Component footerDelegate: null
    property Component dividerDelegate: null

    readonly property var rows: Rows.rows(itemCount, headerDelegate !== null, footerDelegate !== null,
                                          dividerDelegate !== null)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: rows.length
    delegate: ComponentHost {
        id: rowHost
        required property int index
        readonly property var row: root.rows[index] ?? ({ kind: "none", index: -1 })
        readonly property string kind: row.kind
        width: ListView.view ? ListView.view.width : 0
        height: implicitHeight
        fillWidth: true
        properties: row.index >= 0 ? { index: row.index } : ({})
        component: {
            switch (row.kind) {
            case "header": return root.headerDelegate
            case "footer": return root.footerDelegate
            case "divider": return root.dividerDelegate
            case "data": return root.itemDelegate
            default: return null
            }
        }
    }
}
