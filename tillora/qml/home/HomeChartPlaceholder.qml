import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.App

// Holds the place of the dashboard charts (the reports package brings them): it receives the
// home controller's callbacks as the chart area will, handing over its reload when it starts.
QORVCardBase {
    id: root
    objectName: "homeChartArea"
    required property ChartCallback chartCallback
    // How many times the home screen asked the charts to reload.
    property int reloads: 0

    implicitHeight: 120
    radius: 12

    function reload() {
        root.reloads += 1
    }
    Component.onCompleted: root.chartCallback.handOverReload(root)

    Text {
        anchors.centerIn: parent
        width: parent.width - 32
        text: Tr.t("home_report")
        color: Theme.textInactive
        font.family: Theme.fontFamily
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
    }
}
