import QtQuick
import Qorv.Core
import Qorv.Bill
import Tillora.Screens

// The action menu "Thao tác" of a processing bill, opened over its detail.
Item {
    id: root
    anchors.fill: parent

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    OrderDetailPage {
        id: detail
        anchors.fill: parent
        showAppBar: !AppConfig.isTabletDevice
        controller: BillDetailGallery.detail("processing")
    }
    Timer {
        interval: 50
        running: true
        onTriggered: {
            const bar = root.find(detail, "multiButton")
            if (bar)
                bar.openMenu()
        }
    }
}
