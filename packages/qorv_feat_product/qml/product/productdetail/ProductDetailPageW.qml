import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The product form on a tablet or desktop: the same app bar (its back arrow only when the form is
// a page of its own, not a pane of the management page), the form, and the save bar at the
// right. No back guard here; the picture's tap opens the file picker at once.
FocusScope {
    id: root
    objectName: "productDetailPageW"
    required property ProductDetailCtrlImp controller

    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ProductDetailAppBar {
            Layout.fillWidth: true
            controller: root.controller
            backButton: root.controller.isOwnPage
        }
        ProductDetailForm {
            id: form
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            onPickPicture: picker.open()
        }
        ProductDetailBottomBar {
            Layout.fillWidth: true
            controller: root.controller
            validate: () => form.validate()
        }
    }
    PictureFilePicker {
        id: picker
        onPicked: (path) => root.controller.setFileFromFilePicker(path)
    }
}
