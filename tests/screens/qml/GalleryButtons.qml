import QtQuick
import QtQuick.Layouts
import Qorv.Shared
import Qorv.Core

GalleryPage {
    GallerySection {
        caption: "QORVElevatedButton"
        QORVElevatedButton { width: parent.width; text: "label_confirm"; color: Theme.appPrimaryColor }
        QORVElevatedButton { width: parent.width; text: "home_createBill"; color: Theme.appPrimaryColor; isLoading: true }
        QORVElevatedButton { width: parent.width; text: "label_skip"; color: "white"; textColor: Theme.appPrimaryColor; isBorder: true; icon: QORVAssets.icon("arrow_forward"); isIconAfter: true }
        QORVElevatedButton { width: 160; text: "Thanh toán hóa đơn cho khách hàng thân thiết"; color: Theme.success }
    }
    GallerySection {
        caption: "QORVButtonBorder / QORVBackConfirmButton"
        QORVButtonBorder { width: parent.width; text: "productDetail_backButton" }
        QORVBackConfirmButton { width: parent.width }
        QORVBackConfirmButton { width: parent.width; isShowSkip: false }
    }
    GallerySection {
        caption: "QORVMultiButton"
        QORVMultiButton { width: parent.width; text: "home_createBill"; secondText: "label_cancel"; isShowSecond: true; isShowMore: true }
        QORVMultiButton { width: parent.width; text: "label_confirm" }
    }
    GallerySection {
        caption: "QORVFilterButton / QORVFilterBtnWithIcon"
        Row {
            spacing: 8
            QORVFilterButton { width: 110; text: "Đồ uống"; isSelected: true }
            QORVFilterButton { width: 110; text: "Món chính" }
            QORVFilterButton { width: 110; text: "Tráng miệng và bánh ngọt" }
        }
        QORVFilterBtnWithIcon { width: parent.width; text: "Tất cả đơn hàng"; isSelected: true; icon: QORVAssets.products }
        QORVFilterBtnWithIcon { width: parent.width; text: "Đơn hàng chưa thanh toán" }
    }
    GallerySection {
        caption: "Small buttons"
        Row {
            spacing: 12
            QORVIconButton { glyph: "search" }
            QORVSquareIconButton { QORVIcon { anchors.centerIn: parent; glyph: "check"; color: "white" } }
            QORVRadioButton { label: "Tiền mặt"; selected: true }
            QORVRadioButton { label: "Chuyển khoản" }
        }
        QORVButtonWithIcon { width: parent.width; title: "home_createBill"; icon: QORVAssets.icon("check") }
    }
}
