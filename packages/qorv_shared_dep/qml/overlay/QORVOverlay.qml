pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// What the window puts over everything: it draws what UiBus asks. Bottom sheets, then the
// dialogs above them, then the loading overlay, the snack bar and the toast. Dialogs and sheets
// keep their views while others open or close above them (the lists are followed by id), so a
// form in a sheet is not lost when a dialog opens over it. When the last dialog or sheet goes,
// the focus returns to `focusReturnTarget`.
Item {
    id: root
    objectName: "overlay"
    anchors.fill: parent
    z: 1000

    property Item focusReturnTarget: null
    readonly property int dialogCount: dialogModel.count
    readonly property int sheetCount: sheetModel.count
    readonly property alias snackBar: snack
    readonly property alias toast: toastItem
    // The banner's memory of a lost connection starts with the window.
    readonly property bool bannerShown: ConnectionBanner.shown

    property var _dialogs: ({})
    property var _sheets: ({})

    ListModel { id: dialogModel }
    ListModel { id: sheetModel }

    function follow(model, items, store) {
        const ids = items.map(entry => entry.id)
        for (let i = model.count - 1; i >= 0; --i) {
            const uid = model.get(i).uid
            if (!ids.includes(uid)) {
                delete store[uid]
                model.remove(i)
            }
        }
        for (const entry of items) {
            if (store[entry.id] === undefined) {
                store[entry.id] = entry
                model.append({ uid: entry.id })
            }
        }
    }
    function topHost() {
        if (dialogRepeater.count > 0)
            return dialogRepeater.itemAt(dialogRepeater.count - 1)
        if (sheetRepeater.count > 0)
            return sheetRepeater.itemAt(sheetRepeater.count - 1)
        return null
    }
    function settleFocus() {
        const top = topHost()
        if (top)
            top.forceActiveFocus()
        else if (root.focusReturnTarget)
            root.focusReturnTarget.forceActiveFocus()
    }
    function syncDialogs() {
        follow(dialogModel, UiBus.dialogs, root._dialogs)
        settleFocus()
    }
    function syncSheets() {
        follow(sheetModel, UiBus.sheets, root._sheets)
        settleFocus()
    }

    Component.onCompleted: {
        syncSheets()
        syncDialogs()
    }

    Connections {
        target: UiBus
        function onDialogsChanged() { root.syncDialogs() }
        function onSheetsChanged() { root.syncSheets() }
        function onSnackBarRequested(request) { snack.show(request) }
        function onToastRequested(text, durationMs) { toastItem.show(text, durationMs) }
    }

    Repeater {
        id: sheetRepeater
        model: sheetModel
        delegate: QORVSheetHost {
            required property var uid
            sheet: root._sheets[uid]
        }
    }
    Repeater {
        id: dialogRepeater
        model: dialogModel
        delegate: QORVDialogHost {
            required property var uid
            dialog: root._dialogs[uid]
        }
    }

    Rectangle {
        objectName: "loadingOverlay"
        anchors.fill: parent
        visible: UiBus.loading
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
        QQC2.BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            width: 64
            height: 64
        }
    }

    QORVSnackBar {
        id: snack
    }
    QORVToast {
        id: toastItem
    }
}
