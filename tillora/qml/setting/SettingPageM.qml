import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Tillora.App
import Qorv.Shared

// The phone layout: the standard app bar "Cài đặt" without a back button, then the list on a white
// page under the connection banner; a spinner replaces it while the controller loads.
QQC2.Page {
    id: root
    objectName: "settingPageM"

    required property SettingCtrl controller

    background: Rectangle { color: "white" }
    header: QORVBackgroundAppBar {
        title: "label_setting"
        backButton: false
    }

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        QORVNoInternetBody {
            anchors.fill: parent
            SettingList {
                anchors.fill: parent
                controller: root.controller
                wide: false
            }
        }
    }
}
