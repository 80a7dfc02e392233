import QtQuick
import Qorv.Report
import Tillora.Screens

// "/report" on its third tab: the invoice card on a phone; the stock table on a wide screen.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReportPage {
        controller: ReportPageGallery.reportPage(2)
    }
}
