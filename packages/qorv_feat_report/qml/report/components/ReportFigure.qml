import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One figure of a double figure card: the icon in a round badge, then the value (large, bold)
// above its label (small, bold, grey). A tap shows the tooltip text above it; an empty tooltip
// shows nothing, an empty value shows only the label.
ReportCard {
    id: root
    objectName: "reportFigure"

    property url icon
    property string value
    property string label
    property string tooltip
    property color badgeColor: Theme.surfaceAccentSoft
    property color valueColor: Theme.appPrimaryColor
    readonly property bool tooltipShown: tip.visible

    implicitHeight: 88

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            radius: 24
            color: root.badgeColor
            QORVIcon {
                anchors.centerIn: parent
                source: root.icon
                color: root.valueColor
                size: 26
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: root.objectName + "_value"
                Layout.fillWidth: true
                visible: root.value.length > 0
                text: root.value
                color: root.valueColor
                font.family: Theme.fontFamily
                font.pixelSize: 32
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
            }
            Text {
                objectName: root.objectName + "_label"
                Layout.fillWidth: true
                text: Tr.t(root.label)
                color: Theme.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (root.tooltip.length > 0)
                tip.open()
        }
    }
    QQC2.ToolTip {
        id: tip
        objectName: root.objectName + "_tooltip"
        text: root.tooltip
        timeout: 3000
        y: -implicitHeight - 4
    }
}
