import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One product unit of the area: its name in bold, then "Mã sản phẩm: …" and, only when it has a
// unit, "Đơn vị tính: …" on the same line; the grey bin at the right removes it from the area
// (the controller asks first).
Item {
    id: root
    objectName: "processingAreaProduct"
    property string name
    property string code
    property string unit
    signal remove()

    implicitWidth: parent ? parent.width : 320
    implicitHeight: Math.max(56, lines.implicitHeight + 16)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        spacing: 8
        ColumnLayout {
            id: lines
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Flow {
                Layout.fillWidth: true
                spacing: 16
                Text {
                    objectName: root.objectName + "_code"
                    text: Tr.t("processingArea_productCode") + ": " + root.code
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Text {
                    objectName: root.objectName + "_unit"
                    visible: root.unit.length > 0
                    text: Tr.t("processingArea_unit") + ": " + root.unit
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
        }
        QORVIconButton {
            objectName: root.objectName + "_delete"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            source: Qt.resolvedUrl("icons/delete.svg")
            color: Theme.indicatorColor
            size: 22
            onTap: root.remove()
        }
    }
}
