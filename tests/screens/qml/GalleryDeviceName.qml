import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The device-name sheet the home screen opens on a machine without a name.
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
        GalleryActions.showSheet("qrc:/Qorv/Setting/qml/devicename/DeviceNameSheet.qml", {}, 0)
    }
}
