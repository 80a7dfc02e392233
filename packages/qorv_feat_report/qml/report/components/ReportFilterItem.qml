import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A labelled field that opens a picker: "<label>:" in small bold grey over a white 8-radius box
// with a grey border holding the value at the left and a calendar icon at the right. A tap on the
// box emits `tap`.
ColumnLayout {
    id: root
    objectName: "reportFilterItem"

    property string label
    property string value

    signal tap()

    spacing: 4

    Text {
        Layout.fillWidth: true
        text: Tr.t(root.label) + ":"
        color: Theme.textSubtle
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.bold: true
        elide: Text.ElideRight
    }
    QQC2.ItemDelegate {
        objectName: root.objectName + "_box"
        Layout.fillWidth: true
        Layout.preferredHeight: 42
        padding: 0
        background: Rectangle {
            radius: 8
            color: "white"
            border.width: 1
            border.color: Theme.border
        }
        contentItem: RowLayout {
            spacing: 4
            Text {
                objectName: root.objectName + "_value"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                text: root.value
                color: Theme.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 13
                elide: Text.ElideRight
            }
            QORVIcon {
                Layout.rightMargin: 10
                source: QORVAssets.url("packages/qorv_assets/icon_figma/evaCalendarFill0.svg")
                color: Theme.textSubtle
                size: 20
            }
        }
        onClicked: root.tap()
    }
}
