import QtQuick
import Qorv.Shared
import Qorv.Core

GalleryPage {
    GallerySection {
        caption: "QORVItemLine / QORVItemSwitch / QORVDivider"
        QORVItemLine { width: parent.width; title: "Thông tin cửa hàng" }
        QORVItemLine { width: parent.width; title: "Cấu hình in"; subtitle: "Máy in LAN 192.168.1.50"; leading: QORVAssets.icon("check") }
        QORVItemLine { width: parent.width; title: "Không có biểu tượng"; isShowLeading: false }
        QORVItemSwitch { width: parent.width; title: "Cho phép bán âm kho"; value: true }
        QORVItemSwitch { width: parent.width; title: "Tự động in hóa đơn" }
        QORVDivider { width: parent.width }
    }
    GallerySection {
        caption: "QORVMultiInforLine"
        Rectangle {
            width: parent.width
            height: lines.implicitHeight
            color: "white"
            radius: 8
            Column {
                id: lines
                width: parent.width
                QORVMultiInforLine { width: parent.width; label: "Tổng tiền hàng"; value: 1500000; isMoney: true }
                QORVMultiInforLine { width: parent.width; label: "Giảm giá"; value: 1500000; isMoney: true; isMinus: true; isGreen: true }
                QORVMultiInforLine { width: parent.width; label: "Thuế"; labelDetail: " (8%)"; value: 120000.5; isMoney: true; hideUnit: true }
                QORVMultiInforLine { width: parent.width; label: "Khách cần trả"; value: 1620000; isMoney: true; isBlue: true; isEdit: true }
                QORVMultiInforLine { width: parent.width; label: "Khách hàng"; value: "Khách lẻ" }
            }
        }
    }
    GallerySection {
        caption: "Texts (buildText, buildMoney, buildTax, buildListEmpty)"
        QORVText { width: 200; value: "Một dòng chữ rất dài sẽ tự thu nhỏ cho vừa rồi mới bị cắt"; horizontalAlignment: Text.AlignLeft }
        QORVText { width: parent.width; value: "connectInternet_messageUseNoInternet"; fontSize: 18; horizontalAlignment: Text.AlignLeft }
        QORVMoneyText { width: parent.width; amount: 2350000; isPlus: true; horizontalAlignment: Text.AlignLeft; color: Theme.success }
        Row { spacing: 8; QORVTaxTag { text: "VAT 8%" } QORVTaxTag { text: "KCT" } }
        QORVListEmpty { width: parent.width; height: 60; message: "Không có dữ liệu"; translate: false }
    }
    GallerySection {
        caption: "QORVLogo / QORVCardBase / QORVContainerBorder"
        Row {
            spacing: 12
            QORVLogo {}
            QORVCardBase { width: 120; height: 50; Text { anchors.centerIn: parent; text: "Thẻ" } }
            QORVContainerBorder { width: 120; height: 50; Text { anchors.centerIn: parent; text: "Khung viền" } }
        }
    }
}
