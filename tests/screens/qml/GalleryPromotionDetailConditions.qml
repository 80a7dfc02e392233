import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The promotion detail page: the conditions tab of a kind-102 promotion, its gift goods named.
Item {
    id: root
    anchors.fill: parent
    property QtObject form: null
    Loader {
        id: page
        anchors.fill: parent
        active: root.form !== null
        sourceComponent: VoucherDetailPage { controller: root.form }
        onLoaded: tabTimer.start()
    }
    // The tab is chosen as a tap on the bar would.
    Timer {
        id: tabTimer
        interval: 50
        onTriggered: {
            const views = root.find(page.item, "voucherDetail_views")
            if (views)
                views.currentIndex = 1
        }
    }
    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.form = PromotionDetailGallery.detail(102)
    }
}
