import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The new-table form's area picker: the café's areas, the form's area highlighted.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Quản lý bàn" }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            AreaFormGallery.openAreaPicker()
    }
}
