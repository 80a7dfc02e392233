import QtQuick

// One "name:value" line of the request page: selectable text of size 15; a long press copies
// the value (`copyRequested`).
TextEdit {
    id: root
    property string name
    property string value
    signal copyRequested(string text)

    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.WrapAnywhere
    text: root.name + ":" + root.value
    font.pixelSize: 15
    color: "black"
    TapHandler {
        onLongPressed: {
            if (root.name.length > 0)
                root.copyRequested(root.value)
        }
    }
}
