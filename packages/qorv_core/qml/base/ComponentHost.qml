import QtQuick

// Shows a caller's Component, made in the caller's own context (a Loader cannot make the
// components of files that use `pragma ComponentBehavior: Bound` on Qt 6.4). `properties` are
// set on the made item where it has them.
Item {
    id: root
    property Component component: null
    property var properties: ({})
    property Item item: null
    // Makes the item as wide (or high) as the host.
    property bool fillWidth: false
    property bool fillHeight: false

    implicitWidth: item ? (fillWidth ? item.implicitWidth : item.width) : 0
    implicitHeight: item ? (fillHeight ? item.implicitHeight : item.height) : 0

    function rebuild() {
        if (root.item)
            root.item.destroy()
        root.item = null
        // A host already taken out of its page (the page is going) builds nothing.
        if (!root.component || !root.parent)
            return
        const made = root.component.createObject(root)
        if (!made)
            return
        for (const key in root.properties) {
            if (key in made)
                made[key] = root.properties[key]
        }
        if (root.fillWidth)
            made.width = Qt.binding(() => root.width)
        if (root.fillHeight)
            made.height = Qt.binding(() => root.height)
        root.item = made
    }

    onComponentChanged: if (_ready) rebuild()
    onPropertiesChanged: {
        if (!root.item)
            return
        for (const key in root.properties) {
            if (key in root.item)
                root.item[key] = root.properties[key]
        }
    }
    property bool _ready: false
    Component.onCompleted: {
        _ready = true
        rebuild()
    }
    // While the host goes, bindings of its component may still change (the delegate data goes
    // away): building then would leave an item that outlives the page and its controller.
    Component.onDestruction: _ready = false
}
