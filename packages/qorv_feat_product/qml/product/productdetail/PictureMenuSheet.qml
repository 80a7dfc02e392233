import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// "Thao tác", the phone's picture sheet: "Chọn ảnh từ thư viện" and, under a divider, "Chụp ảnh".
// Either entry closes the sheet and opens the page's picture picker.
QORVBottomSheet {
    id: root
    objectName: "pictureMenuSheet"
    isMiniSize: true
    isFitContent: true

    readonly property ProductDetailCtrlImp form: root.controller as ProductDetailCtrlImp

    ColumnLayout {
        width: parent.width
        spacing: 0
        Repeater {
            model: [{ key: "productDetail_chooseImageFromGallery", icon: "icons/gallery.svg", camera: false },
                    { key: "productDetail_takePhoto", icon: "icons/camera.svg", camera: true }]
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                QORVDivider {
                    visible: entry.index > 0
                    Layout.fillWidth: true
                }
                Item {
                    objectName: "pictureMenu_" + (entry.modelData.camera ? "camera" : "gallery")
                    Layout.fillWidth: true
                    implicitHeight: 52
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 12
                        QORVIcon {
                            source: Qt.resolvedUrl(entry.modelData.icon)
                            color: Theme.appPrimaryColor
                            size: 24
                        }
                        Text {
                            Layout.fillWidth: true
                            text: Tr.t(entry.modelData.key)
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                        }
                    }
                    MouseArea {
                        objectName: parent.objectName + "_tap"
                        anchors.fill: parent
                        onClicked: root.form.choosePictureSource(entry.modelData.camera)
                    }
                }
            }
        }
    }
}
