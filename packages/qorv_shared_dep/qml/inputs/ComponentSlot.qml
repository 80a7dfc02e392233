import QtQuick

// Shows one instance of a Component given by a caller (a trailing view, a button bar). Unlike a
// Loader on Qt 6.4 it also takes components of files with "pragma ComponentBehavior: Bound": the
// Loader gives them a context of their own, which such components refuse, while createObject
// keeps the context they were declared in.
Item {
    id: root

    property Component sourceComponent: null
    property Item item: null

    implicitWidth: root.item ? root.item.implicitWidth : 0
    implicitHeight: root.item ? root.item.implicitHeight : 0

    function rebuild() {
        if (root.item) {
            root.item.destroy()
            root.item = null
        }
        if (root.sourceComponent)
            root.item = root.sourceComponent.createObject(root)
    }

    onSourceComponentChanged: root.rebuild()
    Component.onCompleted: root.rebuild()
}
