import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The unit creation sheet over the product form's place: its one required name and the add button.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Thêm sản phẩm" }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            UnitDetailGallery.openUnitDetail("")
    }
}
