import QtQuick
import Qorv.Setting
import Tillora.Screens

// The version history read from the stand-in's copy of the store page.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: HistoryVersionPage {}
}
