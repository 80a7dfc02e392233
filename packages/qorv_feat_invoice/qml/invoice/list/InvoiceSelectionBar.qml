import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// The selection bar: "Chọn tất cả (n)" / "Bỏ chọn tất cả (n)" and "Phát hành" (which does
// nothing while nothing is selected or a publishing runs).
Rectangle {
    id: root
    objectName: "invoiceSelectionBar"
    required property InvoicesCtrl controller
    implicitHeight: 64
    color: "white"

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        QORVButtonBorder {
            objectName: "invoiceSelectionBar_selectAll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.controller.selectAllText
            textColor: Theme.appPrimaryColor
            onTap: root.controller.onSelectAll()
        }
        QORVElevatedButton {
            objectName: "invoiceSelectionBar_publish"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: "invoice_release"
            color: Theme.appPrimaryColor
            enabled: root.controller.selectedCount > 0 && !root.controller.isPublishing
            onPressed: root.controller.onPublish()
        }
    }
}
