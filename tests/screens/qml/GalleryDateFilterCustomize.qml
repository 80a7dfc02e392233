import QtQuick
import Qorv.Shared
import Tillora.Screens

// The month and quarter sheet over the date-range filter sheet.
Item {
    anchors.fill: parent
    Column {
        anchors.fill: parent
        anchors.margins: 12
        QORVBackgroundAppBar { width: parent.width; title: "receiptPayment_receiptPayment" }
    }
    Component.onCompleted: ToolsGallery.showDateFilter(true)
}
