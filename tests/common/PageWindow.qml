import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core
import Qorv.Shared

// The window the page tests open a page in: the page, and the overlay that draws what UiBus asks.
QQC2.ApplicationWindow {
    id: root
    objectName: "pageWindow"
    visible: true
    color: Theme.scaffoldBackgroundColor
    Material.accent: Theme.appPrimaryColor
    Material.primary: Theme.appPrimaryColor

    readonly property Item page: stack.currentItem

    // A stack view, as the application's: it takes pages down after the current event, so a page
    // may navigate from its own handlers.
    function open(url, props) {
        stack.replace(null, url, props, QQC2.StackView.Immediate)
    }
    function close() {
        stack.clear(QQC2.StackView.Immediate)
    }

    QQC2.StackView {
        id: stack
        objectName: "pageWindow_stack"
        anchors.fill: parent
        // As the application's: the page's keys work from its first frame, not only after a click.
        focus: true
    }
    QORVOverlay {
        objectName: "pageWindow_overlay"
        focusReturnTarget: stack
    }
}
