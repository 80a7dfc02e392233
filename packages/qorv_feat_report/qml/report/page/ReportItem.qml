import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// One estimated figure: its icon, the value in the short money form ("--" when absent or 0) over
// its label; a tap shows the full amount in a tooltip.
Item {
    id: root
    property var value
    property string label
    property url icon
    property color valueColor: Theme.appPrimaryColor
    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        spacing: 8
        QORVIcon {
            source: root.icon
            color: root.valueColor
            size: 28
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: root.objectName + "_value"
                Layout.fillWidth: true
                text: ReportFormat.toMoneyFormat(root.value)
                color: root.valueColor
                font.family: Theme.fontFamily
                font.pixelSize: 26
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: Tr.t(root.label)
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }
    }
    QQC2.ToolTip {
        id: tip
        objectName: root.objectName + "_tooltip"
        text: ReportFormat.toFullMoneyFormat(root.value)
        timeout: 3000
    }
    TapHandler {
        objectName: root.objectName + "_tap"
        onTapped: tip.open()
    }
}
