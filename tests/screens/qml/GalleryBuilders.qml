pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// The small view builders: text input, drop-down, app-bar title, icon rows and buttons, the safe
// area and the list wrapper.
GalleryPage {
    GallerySection {
        caption: "QORVTextInput (buildTextInput) · QORVBuildSearch"
        QORVTextInput { width: parent.width; hint: "Nhập tên sản phẩm"; autofocus: false }
        QORVTextInput { width: parent.width; text: "Cà phê sữa đá"; autofocus: false; borderColor: Theme.appPrimaryColor }
        QORVTextInput {
            width: parent.width
            text: "Chỉ đọc"
            readOnly: true
            autofocus: false
            fillColor: Theme.surfaceMuted
            prefixIcon: Component { QORVIcon { glyph: "search"; color: Theme.appPrimaryColor; size: 20 } }
        }
        QORVBuildSearch { width: parent.width; borderColor: Theme.borderLightPrimary; text: "Trà sữa"; hasText: true }
    }
    GallerySection {
        caption: "QORVDropdown (buildDropdown)"
        Row {
            spacing: 12
            QORVDropdown {
                width: 180
                color: "white"
                items: [{ key: 1, label: "Tất cả" }, { key: 2, label: "Đang hoạt động" }, { key: 3, label: "Ngừng" }]
                selectedKey: 2
            }
            QORVDropdown {
                width: 160
                color: Theme.surfaceAccent
                items: [{ key: 10, label: "Khu vực 1" }, { key: 20, label: "Khu vực 2" }]
                selectedKey: 10
            }
        }
    }
    GallerySection {
        caption: "QORVAppBarTitle · QORVIconBeforeText"
        Rectangle {
            width: parent.width
            height: 56
            color: Theme.appPrimaryColor
            QORVAppBarTitle {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                value: "Danh sách đơn hàng"
                color: "white"
            }
        }
        QORVIconBeforeText {
            width: parent.width
            glyph: "warning"
            iconColor: Theme.accent
            text: "Sản phẩm đã hết hàng trong kho. Bạn vẫn có thể bán âm kho nếu cửa hàng cho phép."
        }
    }
    GallerySection {
        caption: "QORVButtonIcon (buildButtonIcon) · QORVBaseOnAction"
        Row {
            spacing: 12
            QORVButtonIcon { color: Theme.surfaceAccent; glyph: "check"; iconColor: Theme.appPrimaryColor }
            QORVButtonIcon { color: Theme.errorSurface; glyph: "close"; iconColor: Theme.error; radius: 8 }
            QORVButtonIcon { color: Theme.border; glyph: "more_horiz"; iconColor: "black"; sizeIcon: 24 }
            QORVBaseOnAction {
                width: 120
                height: 40
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: "white"
                    border.color: Theme.border
                    Text { anchors.centerIn: parent; text: "Chạm vào đây"; font.family: Theme.fontFamily }
                }
            }
        }
    }
    GallerySection {
        caption: "QORVSafeArea (buildSafeArea) · QORVListAndBtn (buildListAndBtn)"
        QORVSafeArea {
            width: parent.width
            height: 160
            color: Theme.surfaceMuted
            QORVListAndBtn {
                anchors.fill: parent
                ListView {
                    clip: true
                    model: ["Bàn 1", "Bàn 2", "Bàn 3", "Bàn 4", "Bàn 5"]
                    delegate: Text {
                        required property string modelData
                        width: ListView.view.width
                        height: 32
                        leftPadding: 12
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        font.family: Theme.fontFamily
                    }
                }
            }
        }
    }
}
