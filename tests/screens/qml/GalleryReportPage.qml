import QtQuick
import Qorv.Report
import Tillora.Screens

// "/report" on its first tab: finance (the revenue card and the hot-selling products on a phone;
// the estimated figures, the spline chart and the hot-selling card on a wide screen).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReportPage {
        controller: ReportPageGallery.reportPage(0)
    }
}
