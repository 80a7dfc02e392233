import QtQuick
import Qorv.Core
import Qorv.Shared

// "Thông tin thiết bị": the sheet that holds the device-name page of the settings package, as
// high as the page's form and, on a tablet or desktop, no wider than it reads well. While that
// page is not built, it says which page will be there.
QORVBottomSheet {
    id: root
    objectName: "deviceNameSheet"
    // The page's resource URL; empty while it is not built.
    property string page
    isMiniSize: true
    isFitContent: true
    maxWidth: AppConfig.isTabletDevice ? 520 : 0

    Loader {
        objectName: "deviceNameSheet_page"
        width: parent.width
        height: item ? item.implicitHeight : 0
        active: root.page !== ""
        source: root.page
    }
    Text {
        objectName: "deviceNameSheet_pending"
        visible: root.page === ""
        width: parent.width
        height: visible ? implicitHeight : 0
        topPadding: 24
        bottomPadding: 24
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("Tên thiết bị")
        color: Theme.appPrimaryColor
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
    }
}
