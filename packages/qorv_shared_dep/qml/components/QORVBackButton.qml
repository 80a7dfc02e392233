import QtQuick
import Qorv.Core
import Qorv.Shared

// Wraps a page and asks before the page is left. A back request (Escape or the system back
// while the page has the focus, or the app bar's back arrow) closes the page when `checkBack()`
// says so; otherwise a custom back runs (`customBack`), or the confirmation pop-up opens and
// confirming leaves the page. Router.back() in code does not pass through here.
FocusScope {
    id: root
    objectName: "backButtonGuard"
    // How the app bar's back arrow finds the guard of its page, whatever the page names it.
    readonly property bool isLeaveGuard: true
    property string content
    property string title: "label_notification"
    property string exitTitle: "label_cancel"
    // A function giving true when the page may close at once; none counts as false.
    property var checkBack: null
    property bool isCustomBack: false
    signal customBack()

    function requestBack() {
        if (typeof root.checkBack === "function" && root.checkBack()) {
            Router.back()
            return
        }
        if (root.isCustomBack) {
            const dialogs = UiBus.openDialogCount
            const depth = Router.depth
            root.customBack()
            // The action may have opened a pop-up or moved the stack itself.
            if (UiBus.openDialogCount === dialogs && Router.depth === depth)
                Router.back()
            return
        }
        ShowPopup.showDialogConfirm(root.content, "label_confirm", () => Router.back(), null, root.exitTitle,
                                    root.title)
    }

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    Keys.onEscapePressed: (event) => {
        event.accepted = true
        root.requestBack()
    }
    Keys.onBackPressed: (event) => {
        event.accepted = true
        root.requestBack()
    }
}
