pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// An outlined drop-down, 200 by 42, white with a grey 8-radius border and an expand icon. It shows
// the label of the item equal to `value`, or the translated `hint` in grey when no item is; its
// menu (200 wide, at most 500 high, scroll bar always shown) lists `itemLabel` of each item.
// Choosing an entry emits `changed` with its item; nothing else emits it.
QQC2.ComboBox {
    id: root
    objectName: "outlineDropDown"

    property var value
    property var items: []
    property string hint
    // Item -> the text shown for it.
    property var itemLabel: function (item) { return item === undefined || item === null ? "" : String(item) }

    signal changed(var item)

    readonly property int selectedIndex: {
        const list = root.items ?? []
        for (let i = 0; i < list.length; ++i) {
            if (root.sameItem(list[i], root.value))
                return i
        }
        return -1
    }

    function sameItem(a, b) {
        if (a === b)
            return true
        if (a === undefined || b === undefined || a === null || b === null)
            return false
        if (typeof a === "object" && typeof b === "object")
            return JSON.stringify(a) === JSON.stringify(b)
        return false
    }

    implicitWidth: 200
    implicitHeight: 42
    model: root.items ?? []
    currentIndex: root.selectedIndex
    displayText: root.selectedIndex >= 0 ? root.itemLabel(root.items[root.selectedIndex]) : Tr.t(root.hint)
    font.family: Theme.fontFamily
    font.pixelSize: 14

    onActivated: index => {
        if (index >= 0 && index < (root.items ?? []).length)
            root.changed(root.items[index])
    }

    background: Rectangle {
        radius: 8
        color: "white"
        border.width: 1
        border.color: Theme.border
    }
    contentItem: Text {
        objectName: root.objectName + "_text"
        leftPadding: 12
        rightPadding: 36
        text: root.displayText
        color: root.selectedIndex >= 0 ? Theme.textHeading : Theme.textHint
        font: root.font
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: QORVIcon {
        x: root.width - width - 8
        y: (root.height - height) / 2
        glyph: "expand_more"
        color: Theme.textSubtle
        size: 24
    }
    delegate: QQC2.ItemDelegate {
        id: entry
        required property var modelData
        required property int index
        objectName: root.objectName + "_item_" + index
        width: 200
        highlighted: root.highlightedIndex === index
        contentItem: Text {
            text: root.itemLabel(entry.modelData)
            color: Theme.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
    popup: QQC2.Popup {
        objectName: root.objectName + "_menu"
        y: root.height
        width: 200
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 500)
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            QQC2.ScrollBar.vertical: QQC2.ScrollBar {
                policy: QQC2.ScrollBar.AlwaysOn
            }
        }
        background: Rectangle {
            radius: 8
            color: "white"
            border.width: 1
            border.color: Theme.border
        }
    }
}
