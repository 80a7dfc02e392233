pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The device name of this machine: the page of "/deviceName" (with an app bar), or the body of
// a device-name sheet (DeviceNameSheet). Without a route the holder finds or registers the
// controller.
Rectangle {
    id: root
    objectName: "deviceNamePage"

    property DeviceNameCtrl controller: holder.controller
    property var routeEntry: null

    color: "white"
    // What a sheet that fits its content makes room for.
    implicitHeight: appBar.height + form.implicitHeight + 32

    DeviceNameHolder {
        id: holder
    }

    QORVBackgroundAppBar {
        id: appBar
        objectName: "deviceName_appBar"
        visible: root.routeEntry !== null
        width: parent.width
        height: visible ? implicitHeight : 0
        title: "device_deviceInfo"
    }
    BaseGetWidget {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        // At the top, no wider than a form reads well on a desktop.
        DeviceNameContent {
            id: form
            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, 560)
            controller: root.controller
        }
    }
}
