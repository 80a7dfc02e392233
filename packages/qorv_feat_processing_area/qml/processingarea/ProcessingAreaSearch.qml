import QtQuick
import Qorv.Core
import Qorv.Shared

// The search field of the processing-area screens: the shared one-second debounced field with
// "Tìm kiếm"; its debounced text (an empty one from the clear button) goes to `searched`, and the
// clear button shows while the controller says there is text. It opens on the controller's text
// (a pane made again, or a sheet opened again, shows what the list is filtered by).
QORVBuildSearch {
    id: root
    objectName: "processingAreaSearch"
    property bool controllerHasText: false
    property string controllerText
    signal searched(string text)

    borderColor: Theme.border
    borderRadius: 8
    hint: "label_hintSearch"
    hasText: root.controllerHasText
    onSearch: root.searched(root.text)
    Component.onCompleted: root.text = root.controllerText
    // The controller empties its text only when its form starts again (another area, a new one):
    // the field follows. Any other change comes from this field, a second later.
    onControllerTextChanged: {
        if (root.controllerText === "" && root.text !== "") {
            root.text = ""
            root.hasText = false
        }
    }
}
