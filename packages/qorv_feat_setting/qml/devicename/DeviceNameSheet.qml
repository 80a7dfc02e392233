import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The device-name sheet, titled "Thông tin thiết bị": shown through UiBus.showSheet with this
// file as its component. The opener may hand its controller over (SheetRequest.controller);
// without one the sheet finds or registers its own for as long as it is open.
QORVBottomSheet {
    id: root
    objectName: "deviceNameSheet"
    title: "device_deviceInfo"
    isMiniSize: true
    isFitContent: true
    maxWidth: AppConfig.isTabletDevice ? 520 : 0

    property DeviceNameCtrl ctrl: null

    Component {
        id: holderComponent
        DeviceNameHolder {}
    }
    Component.onCompleted: {
        root.ctrl = root.controller ? root.controller : holderComponent.createObject(root).controller
    }

    Loader {
        objectName: "deviceNameSheet_body"
        width: parent.width
        active: root.ctrl !== null
        sourceComponent: BaseGetWidget {
            width: parent ? parent.width : 0
            height: content.implicitHeight + 32
            controller: root.ctrl
            loadingStyle: BaseGetWidget.LoadingStyle.None
            DeviceNameContent {
                id: content
                x: 8
                y: 16
                width: parent.width - 16
                controller: root.ctrl
            }
        }
    }
}
