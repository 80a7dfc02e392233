import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The kitchen progress of a line (processStatus): "Đã cung ứng" in green once something is
// served, "Đã chế biến" in orange once something is processed, hidden otherwise; a rounded
// bordered chip, 25 high, with a right chevron.
Rectangle {
    id: root
    objectName: "kitchenProgressChip"
    property real processedQuantity: 0
    property real deliveredQuantity: 0
    readonly property var progress: OrderComponent.kitchenProgress(root.processedQuantity, root.deliveredQuantity)
    readonly property color ink: root.progress.served ? Theme.success : Theme.warning
    signal tapped()

    visible: root.progress.shown
    implicitWidth: visible ? root.progress.width : 0
    implicitHeight: visible ? 25 : 0
    radius: 12.5
    color: root.progress.served ? Theme.successSurface : Theme.warningSurface
    border.width: 1
    border.color: root.ink

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        spacing: 2
        Text {
            objectName: "kitchenProgressChip_text"
            Layout.fillWidth: true
            text: root.progress.text
            color: root.ink
            font.family: Theme.fontFamily
            font.pixelSize: 12
            elide: Text.ElideRight
        }
        QORVIcon {
            glyph: "chevron_right"
            color: root.ink
            size: 16
        }
    }
    MouseArea {
        objectName: "kitchenProgressChip_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
