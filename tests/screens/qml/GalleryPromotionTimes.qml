import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The time sections of a filled promotion (the form scrolled to its end): validity from 1 to
// 31 May, month 5, days 1 and 15, the birthday, Saturday and Sunday, two time slots and an empty
// row, two excluded dates.
Item {
    id: root
    anchors.fill: parent
    property QtObject form: null
    Loader {
        id: loader
        anchors.fill: parent
        active: root.form !== null
        sourceComponent: VoucherCreatePage { controller: root.form }
    }
    Timer {
        interval: 300
        running: root.form !== null
        onTriggered: {
            const list = findList(loader.item)
            if (list)
                list.contentY = list.originY + list.contentHeight - list.height
        }
    }
    function findList(item) {
        if (!item)
            return null
        if (item.objectName === "voucherCreateForm_list")
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findList(item.children[i])
            if (found)
                return found
        }
        return null
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.form = PromotionGallery.form(100)
    }
}
