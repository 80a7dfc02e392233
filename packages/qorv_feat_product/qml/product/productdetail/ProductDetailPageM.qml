import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The product form on a phone: a new product leaves at once on back; a loaded one asks
// "Thoát không lưu?" first. A tap outside the controls hides the keyboard; the picture opens
// the sheet with the gallery and camera entries. The prices and the stock count are typed on the
// page's keypad, with the save bar above its keys.
FocusScope {
    id: root
    objectName: "productDetailPageM"
    required property ProductDetailCtrlImp controller

    focus: true

    QORVBackButton {
        objectName: "productDetail_backGuard"
        anchors.fill: parent
        focus: true
        title: "productDetail_exitWithoutSave"
        content: "productDetail_exitQuestion"
        exitTitle: "label_refuse"
        checkBack: () => root.controller.isCreate

        Rectangle {
            anchors.fill: parent
            color: Theme.scaffoldBackgroundColor
            MouseArea {
                anchors.fill: parent
                onClicked: Qt.inputMethod.hide()
            }
        }
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            ProductDetailAppBar {
                Layout.fillWidth: true
                controller: root.controller
            }
            ProductDetailForm {
                id: form
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: root.controller
                keypadHost: keypad
                onPickPicture: picker.open()
            }
            ProductDetailBottomBar {
                id: saveBar
                // Above the keypad while it shows, in place of here.
                visible: !keypad.shown
                Layout.fillWidth: true
                controller: root.controller
                validate: () => form.validate()
            }
            KeypadHost {
                id: keypad
                objectName: "productDetail_keypad"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                buttonBar: Component {
                    ProductKeypadBar {
                        bar: saveBar
                    }
                }
                // The field being typed stays in view above the keys.
                onShownChanged: if (keypad.shown) Qt.callLater(() => form.reveal(keypad.field))
            }
        }
    }
    PictureFilePicker {
        id: picker
        onPicked: (path) => root.controller.setFileFromFilePicker(path)
    }
    Connections {
        target: root.controller
        function onPictureFileRequested(camera: bool) {
            picker.open()
        }
    }
}
