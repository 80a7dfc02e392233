import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Product
import Tillora.Screens

// The conversion-unit page, creating: Bao chosen, rate 24, the suggested 600,000 and its description: a page of its own on a phone, a sheet over the form on a
// wide screen.
Item {
    id: root
    anchors.fill: parent
    property QtObject page: null
    QORVBackgroundAppBar { width: parent.width; title: "Thêm sản phẩm" }
    Loader {
        anchors.fill: parent
        active: root.page !== null
        sourceComponent: ProductUnitPage { controller: root.page }
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.page = ProductUnitGallery.productUnit(false)
    }
}
