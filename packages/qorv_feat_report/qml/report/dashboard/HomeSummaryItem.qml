import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// One figure of the finance card: its label with a blue information icon, and below the value
// in the short money form in the figure's colour. A tap shows the full amount above it.
Item {
    id: root
    objectName: "homeSummaryItem"

    property string label
    property var value
    property color valueColor: Theme.textHeading
    readonly property string fullText: ReportFormat.toFullMoneyFormat(root.value)
    readonly property bool tooltipShown: tip.visible

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: 2
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width
            spacing: 4
            Text {
                Layout.maximumWidth: root.width - 20
                text: Tr.t(root.label)
                color: Theme.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 13
                elide: Text.ElideRight
            }
            QORVIcon {
                source: Qt.resolvedUrl("../components/icons/info.svg")
                color: Theme.appPrimaryColor
                size: 16
            }
        }
        Text {
            objectName: root.objectName + "_value"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width
            text: ReportFormat.toMoneyFormat(root.value)
            color: root.valueColor
            font.family: Theme.fontFamily
            font.pixelSize: 24
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: tip.open()
    }
    QQC2.ToolTip {
        id: tip
        objectName: root.objectName + "_tooltip"
        text: root.fullText
        timeout: 3000
        y: -implicitHeight - 4
    }
}
