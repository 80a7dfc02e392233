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
        QORVTextInput { width: parent.width; text: "Cà phê sữa đá"; autofocus: false; borderColor: "#0074BD" }
        QORVTextInput {
            width: parent.width
            text: "Chỉ đọc"
            readOnly: true
            autofocus: false
            fillColor: "#F5F5F5"
            prefixIcon: Component { QORVIcon { glyph: "search"; color: "#0074BD"; size: 20 } }
        }
        QORVBuildSearch { width: parent.width; borderColor: "#320074BD"; text: "Trà sữa"; hasText: true }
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
                color: "#E3F2FD"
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
            color: "#0074BD"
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
            iconColor: "#EB5624"
            text: "Sản phẩm đã hết hàng trong kho. Bạn vẫn có thể bán âm kho nếu cửa hàng cho phép."
        }
    }
    GallerySection {
        caption: "QORVButtonIcon (buildButtonIcon) · QORVBaseOnAction"
        Row {
            spacing: 12
            QORVButtonIcon { color: "#E3F2FD"; glyph: "check"; iconColor: "#0074BD" }
            QORVButtonIcon { color: "#FDECEA"; glyph: "close"; iconColor: "#EF4444"; radius: 8 }
            QORVButtonIcon { color: "#D5D8DD"; glyph: "more_horiz"; iconColor: "black"; sizeIcon: 24 }
            QORVBaseOnAction {
                width: 120
                height: 40
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: "white"
                    border.color: "#D5D8DD"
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
            color: "#FFF8E1"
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
