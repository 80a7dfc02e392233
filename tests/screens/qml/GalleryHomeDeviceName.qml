import QtQuick
import Qorv.Shared
import Tillora.Screens

// The device-name sheet as the home screen opens it on a machine without a name: the settings
// package's device-name page inside the home's sheet.
Item {
    anchors.fill: parent
    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        QORVBackgroundAppBar { width: parent.width; title: "Trang chủ"; backButton: false }
    }
    Component.onCompleted: {
        GallerySettingsSession.use()
        GalleryActions.showSheet("qrc:/Tillora/App/qml/home/DeviceNameSheet.qml",
                                 { title: "device_deviceInfo", page: "qrc:/Qorv/Setting/qml/devicename/DeviceNamePage.qml" }, 0)
    }
}
