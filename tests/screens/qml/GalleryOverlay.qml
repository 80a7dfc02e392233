import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The overlay showing a sheet (the VAT picker, a third of the window on a desktop), a
// confirmation dialog over it and a snack bar.
Item {
    anchors.fill: parent
    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
        QORVMultiInforLine { width: parent.width; label: "Tổng tiền hàng"; value: 250000; isMoney: true }
    }
    Component.onCompleted: {
        GalleryActions.showSheet("qrc:/Qorv/Shared/qml/components/QORVBottomSheetVAT.qml", { vatRate: 8 },
                                 AppConfig.isWinDevice ? 1 / 3 : 0)
        GalleryActions.showConfirm("Bạn có chắc chắn muốn hủy đơn hàng này?")
        GalleryActions.showSnackBar("Lưu đơn hàng thành công", true)
    }
}
