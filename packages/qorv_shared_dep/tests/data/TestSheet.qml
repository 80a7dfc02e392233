import QtQuick
import Qorv.Shared

// A sheet for the overlay tests.
QORVBottomSheet {
    objectName: "testSheet"
    title: "label_menu"
    property string note
    Rectangle {
        objectName: "testSheetBody"
        width: parent.width
        height: 100
        color: "#E3F2FD"
    }
}
