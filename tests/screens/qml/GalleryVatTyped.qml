import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The VAT sheet opened with a rate that is none of its rows: the typed rate in the shared input
// and its confirm button.
Item {
    anchors.fill: parent
    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    }
    Component.onCompleted: GalleryActions.showSheet("qrc:/Qorv/Shared/qml/components/QORVBottomSheetVAT.qml",
                                                    { vatRate: 7 }, AppConfig.isWinDevice ? 1 / 3 : 0)
}
