import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One product unit the picker offers: a checkbox with the tick, the name (bold and dark while
// ticked, medium and grey otherwise), then "Mã sản phẩm: …" and, only when it has one, "Đơn vị
// tính: …". A tap on the row or on its checkbox toggles it.
Item {
    id: root
    objectName: "addProductRow"
    property string name
    property string code
    property string unit
    property bool selected: false
    signal toggle()

    implicitWidth: parent ? parent.width : 320
    implicitHeight: Math.max(56, lines.implicitHeight + 16)

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.toggle()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 12
        spacing: 4
        QQC2.CheckBox {
            objectName: root.objectName + "_check"
            checked: root.selected
            // The tick shows the controller's flag: a click asks for the change, never sets it.
            nextCheckState: () => checkState
            onClicked: root.toggle()
        }
        ColumnLayout {
            id: lines
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                color: root.selected ? Theme.textPrimary : Theme.indicatorColor
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: root.selected ? Font.Bold : Font.Medium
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
                    visible: root.unit.trim().length > 0
                    text: Tr.t("processingArea_unit") + ": " + root.unit.trim()
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
        }
    }
}
