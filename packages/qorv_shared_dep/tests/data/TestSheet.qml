import QtQuick
import Qorv.Shared
import Qorv.Core

// A sheet for the overlay tests.
QORVBottomSheet {
    objectName: "testSheet"
    title: "label_menu"
    property string note
    Rectangle {
        objectName: "testSheetBody"
        width: parent.width
        height: 100
        color: Theme.surfaceAccent
    }
}
