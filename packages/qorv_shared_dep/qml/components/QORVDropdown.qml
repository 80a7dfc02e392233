pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Shared

// The drop-down of the view builders (buildDropdown): the store's own drop-down button, without
// its underline, on a box of `color` with 10-radius corners, 12 free on the left and 3 below.
// `items` maps whole-number keys to labels, in order: a list of {key, label} (or [key, label])
// entries, or an object. The current entry is `selectedKey`; choosing one emits
// changed(key) and leaves `selectedKey` to the caller.
Rectangle {
    id: root
    objectName: "dropdown"

    property var items: []
    property var selectedKey
    property string hint: ""

    signal changed(var key)

    readonly property alias button: button
    // {value, text} rows for the drop-down button; an absent label is an empty text.
    readonly property var entries: {
        const source = root.items
        if (!source)
            return []
        const pairs = Array.isArray(source) ? source.map(e => Array.isArray(e) ? e : [e.key, e.label])
                                            : Object.keys(source).map(k => [Number(k), source[k]])
        return pairs.map(p => ({ value: p[0], text: p[1] === undefined || p[1] === null ? "" : String(p[1]) }))
    }

    implicitWidth: button.implicitWidth + 12
    implicitHeight: button.implicitHeight + 3
    radius: 10
    color: "white"

    DropdownButtonHideUnderlineCustom {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.bottomMargin: 3
        DropdownButtonCustom {
            id: button
            objectName: root.objectName + "_button"
            width: parent.width
            height: parent.height
            color: root.color
            items: root.entries
            value: root.selectedKey
            hint: root.hint
            onChanged: (value) => root.changed(value)
        }
    }
}
