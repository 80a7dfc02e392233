import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The dashboard header: "Xem báo cáo chi tiết" in blue with an endless activity icon, opening the
// report page, and the period button at the right.
HomeChartTitle {
    id: root
    objectName: "homeChartFilter"
    simple: false
    titleWidget: Component {
        Text {
            objectName: "homeChartFilter_link"
            text: Tr.t("home_navToReportPage")
            color: Theme.appPrimaryColor
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
        }
    }
    icon: Component {
        QORVIcon {
            source: Qt.resolvedUrl("../components/icons/activity.svg")
            color: Theme.appPrimaryColor
            size: 20
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: true
                NumberAnimation { from: 1; to: 0.3; duration: 700 }
                NumberAnimation { from: 0.3; to: 1; duration: 700 }
            }
        }
    }
    onTap: ChartNav.navToReportPage()
}
