import QtQuick
import Qorv.Report
import Tillora.Screens

// "/report" on its second tab: the orders card on a phone; orders beside invoices on a wide
// screen.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReportPage {
        controller: ReportPageGallery.reportPage(1)
    }
}
