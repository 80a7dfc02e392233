import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// A new table of the café's first floor: its name and its area, picked in the area picker.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Quản lý bàn" }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            AreaFormGallery.openTableForm()
    }
}
