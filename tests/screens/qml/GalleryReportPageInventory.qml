import QtQuick
import Qorv.Report
import Tillora.Screens

// "/report" on its last tab: the stock (the phone list; the same tab as the third on a wide
// screen).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReportPage {
        controller: ReportPageGallery.reportPage(3)
    }
}
