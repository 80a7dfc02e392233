import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The base views: the loading overlay and, over everything, the success tick.
BaseGetWidget {
    id: root
    anchors.fill: parent
    controller: GalleryActions.controller
    Component.onCompleted: {
        GalleryActions.controller.showLoadingOverlay()
        GalleryActions.controller.showIssueSuccess()
    }
    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        QORVBackgroundAppBar { width: parent.width; title: "Chi tiết đơn hàng" }
        QORVMultiInforLine { width: parent.width; label: "Tổng tiền hàng"; value: 1500000; isMoney: true }
    }
}
