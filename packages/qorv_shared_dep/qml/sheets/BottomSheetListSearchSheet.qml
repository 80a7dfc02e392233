import QtQuick
import Qorv.Core
import Qorv.Shared

// The bottom sheet around the customer and supplier search, 4 pixels in from both sides; the
// title is the caller's.
QORVBottomSheet {
    id: root
    objectName: "bottomSheetListSearchSheet"
    required property BottomSheetListSearchController listController
    contentPadding: 4

    BottomSheetListSearch {
        anchors.fill: parent
        controller: root.listController
    }
}
