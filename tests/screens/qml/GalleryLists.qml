import QtQuick
import Qorv.Core
import Qorv.Shared

GalleryPage {
    GallerySection {
        caption: "EasyListView: header, 3 items with dividers, footer"
        Rectangle {
            width: parent.width
            height: list.contentHeight
            color: "white"
            radius: 8
            EasyListView {
                id: list
                anchors.fill: parent
                interactive: false
                itemCount: 3
                headerDelegate: Component { Text { height: 32; text: "  Đầu danh sách"; font.bold: true; verticalAlignment: Text.AlignVCenter } }
                footerDelegate: Component { Text { height: 32; text: "  Cuối danh sách"; color: Theme.textMuted; verticalAlignment: Text.AlignVCenter } }
                dividerDelegate: Component { QORVDivider {} }
                itemDelegate: Component {
                    Text {
                        property int index
                        height: 40
                        verticalAlignment: Text.AlignVCenter
                        text: "  Sản phẩm số " + (index + 1)
                    }
                }
            }
        }
    }
    GallerySection {
        caption: "DolDurmaClipper (ticket)"
        DolDurmaClipper {
            width: parent.width
            height: 110
            notchDiameter: 30
            shadowColor: Theme.shadowSoft
            Text { anchors.centerIn: parent; text: "Giảm 10% cho hóa đơn từ 200.000 ₫"; font.pixelSize: 14 }
        }
    }
    GallerySection {
        caption: "QORVSmartRefresher (refreshing)"
        QORVSmartRefresher {
            width: parent.width
            height: 120
            refreshing: true
            ListView {
                anchors.fill: parent
                model: 3
                delegate: Text { required property int index; height: 32; text: "  Dòng " + (index + 1) }
            }
        }
    }
    GallerySection {
        caption: "Shimmer placeholder"
        Rectangle {
            width: parent.width
            height: 220
            color: Theme.scaffoldBackgroundColor
            QORVShimmerLoading { anchors.fill: parent; phase: 0.5 }
        }
    }
}
