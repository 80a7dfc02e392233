import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Tillora.App

// The gas business's to-do card: "Việc cần làm", then "Đang xử lý", which shows the bills in
// progress.
ColumnLayout {
    id: root
    objectName: "homeTodoTask"
    required property HomeCtrl controller
    visible: root.controller.showTodoTask
    spacing: 8

    Text {
        text: Tr.t("shift_todoTask")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.bold: true
    }
    QORVContainerBorder {
        objectName: "homeTodoProcessing"
        Layout.fillWidth: true
        implicitHeight: 56
        color: "white"
        isNoBorder: true
        hasShadow: true
        tappable: true
        guarded: true
        onTap: root.controller.tapTodoTask()
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10
            QORVIcon {
                glyph: "schedule"
                color: Theme.pending
                size: 24
            }
            Text {
                Layout.fillWidth: true
                text: Tr.t("shift_processing")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
            }
            QORVIcon {
                glyph: "chevron_right"
                color: Theme.textInactive
                size: 20
            }
        }
    }
}
