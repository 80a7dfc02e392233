pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core

// The navigation stack: follows the C++ router. Each page gets its route's controller as the
// required property `controller`; when the page's first frame is up its controllers get onReady.
QQC2.StackView {
    id: root
    objectName: "appStack"

    // Pages leave at once: their controllers are closed by then.
    popEnter: null
    popExit: null
    pushEnter: null
    pushExit: null
    replaceEnter: null
    replaceExit: null

    function pageFor(entry) {
        const component = Qt.createComponent(entry.page)
        if (component.status !== Component.Ready) {
            console.warn("cannot load page", entry.page, component.errorString())
            return null
        }
        return component
    }

    function show(entry, replaceCount) {
        const component = pageFor(entry)
        if (!component)
            return
        const props = { controller: entry.controller, routeEntry: entry }
        if (replaceCount >= root.depth && replaceCount > 0)
            root.replace(null, component, props, QQC2.StackView.Immediate)
        else if (replaceCount === 1)
            root.replace(component, props, QQC2.StackView.Immediate)
        else {
            for (let i = 0; i < replaceCount - 1; ++i)
                root.pop(QQC2.StackView.Immediate)
            if (replaceCount > 0)
                root.replace(component, props, QQC2.StackView.Immediate)
            else
                root.push(component, props, QQC2.StackView.Immediate)
        }
        const id = entry.entryId
        Qt.callLater(() => Router.pageReady(id))
    }

    Connections {
        target: Router
        function onPushed(entry, replaceCount) { root.show(entry, replaceCount) }
        function onPopped(count) {
            for (let i = 0; i < count && root.depth > 0; ++i)
                root.pop(QQC2.StackView.Immediate)
        }
    }
}
