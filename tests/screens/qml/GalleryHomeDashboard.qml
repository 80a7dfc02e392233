import QtQuick
import Qorv.Core
import Qorv.Report
import Tillora.Screens

// The home dashboard of the café over today's bills: the header with the period button, then the
// cards (phone: finance, orders, invoices; wide: orders, then finance beside invoices).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use() && ReportGallery.seedToday()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Flickable {
            anchors.fill: parent
            contentHeight: dashboard.implicitHeight + 32
            HomeChartWidget {
                id: dashboard
                x: 16
                y: 16
                width: parent.width - 32
                chartCallback: null
            }
        }
    }
}
