import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The phone list of the top-level functions under the app bar "Cài đặt hiển thị chức năng".
Rectangle {
    id: root
    objectName: "displayConfigPageM"
    required property DisplayConfigCtrl controller
    color: Theme.scaffoldBackgroundColor

    QORVBackgroundAppBar {
        id: appBar
        width: parent.width
        title: "config_displaySetting"
    }
    DisplayConfigListView {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
    }
}
