import QtQuick
import Qorv.Shared
import Tillora.Screens

// The date-range filter sheet opened with "Tháng này" (its chip highlighted).
Item {
    anchors.fill: parent
    Column {
        anchors.fill: parent
        anchors.margins: 12
        QORVBackgroundAppBar { width: parent.width; title: "receiptPayment_receiptPayment" }
    }
    Component.onCompleted: ToolsGallery.showDateFilter(false)
}
