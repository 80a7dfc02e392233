import QtQuick
import Qorv.Report
import Tillora.Screens

// "/reportProfit": the café's products of the day by profit, sorted by revenue (descending on a
// phone; after two taps on a wide screen), with the totals.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReportProfitRoute {
        controller: ReportPageGallery.profit()
    }
}
