import QtQuick
import Qorv.Core
import Qorv.Shared

// "Thông tin thiết bị": the sheet that holds the device-name page of the settings package,
// full size. While that page is not built, it says which page will be there.
QORVBottomSheet {
    id: root
    objectName: "deviceNameSheet"
    // The page's resource URL; empty while it is not built.
    property string page

    Loader {
        objectName: "deviceNameSheet_page"
        anchors.fill: parent
        active: root.page !== ""
        source: root.page
    }
    Text {
        objectName: "deviceNameSheet_pending"
        visible: root.page === ""
        anchors.centerIn: parent
        text: Tr.t("Tên thiết bị")
        color: "#0074BD"
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
    }
}
