import QtQuick
import QtQuick.Dialogs

// The picture's file picker: one JPEG or PNG file. This machine has neither a camera nor a photo
// gallery of its own, so both entries of the phone's picture sheet come here too; the dialog is
// made only when it is opened.
Item {
    id: root
    objectName: "pictureFilePicker"
    signal picked(string path)
    // The dialog is up.
    readonly property bool opened: loader.item !== null && loader.item.visible

    function open(): void {
        loader.active = true
        loader.item.open()
    }
    function close(): void {
        if (loader.item)
            loader.item.close()
        loader.active = false
    }

    // The dialog never outlives the page.
    Component.onDestruction: root.close()

    Loader {
        id: loader
        active: false
        sourceComponent: FileDialog {
            nameFilters: ["*.jpg *.jpeg *.png"]
            fileMode: FileDialog.OpenFile
            onAccepted: {
                const url = selectedFile.toString()
                root.picked(decodeURIComponent(url.replace(/^file:\/\//, "")))
            }
        }
    }
}
