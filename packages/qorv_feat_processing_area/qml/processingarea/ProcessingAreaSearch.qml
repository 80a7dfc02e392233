import QtQuick
import Qorv.Core
import Qorv.Shared

// The search field of the processing-area screens: the shared one-second debounced field with
// "Tìm kiếm"; its debounced text (an empty one from the clear button) goes to `search`, and the
// clear button shows while the controller says there is text.
QORVBuildSearch {
    id: root
    objectName: "processingAreaSearch"
    property bool controllerHasText: false
    signal searched(string text)

    borderColor: Theme.border
    borderRadius: 8
    hint: "label_hintSearch"
    hasText: root.controllerHasText
    onSearch: root.searched(root.text)
}
