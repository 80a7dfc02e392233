import QtQuick
import Qorv.Shared

// The print preview in the sheet its opener chose (title, width); the opener hands the sheet the
// preview's controller, and the controller closes the sheet after printing.
QORVBottomSheet {
    id: root
    objectName: "previewSheet"

    PreviewPage {
        anchors.fill: parent
        controller: root.controller
    }
}
