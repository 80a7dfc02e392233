import QtQuick
import Qorv.Setting
import Tillora.Screens

// The device-name page of a machine that has its code: the registered data, exit and update.
Item {
    anchors.fill: parent
    Loader {
        id: page
        anchors.fill: parent
        active: false
        sourceComponent: DeviceNamePage {
            routeEntry: ({ name: "/deviceName" })
        }
    }
    Component.onCompleted: {
        GallerySettingsSession.use()
        GallerySettingsSession.setRegisteredDevice(true)
        page.active = true
    }
    Component.onDestruction: GallerySettingsSession.setRegisteredDevice(false)
}
