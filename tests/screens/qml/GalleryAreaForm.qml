import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The café's garden area in its form: its name, its delete and update buttons.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Quản lý bàn" }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            AreaFormGallery.openAreaForm()
    }
}
