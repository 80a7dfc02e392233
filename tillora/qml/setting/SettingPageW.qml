import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Tillora.App
import Qorv.Shared

// The tablet-and-desktop layout: the app bar with the centred title and the logout button, then
// the list (a quarter of the width, under the connection banner), a thin divider and the detail
// pane of the row last chosen.
QQC2.Page {
    id: root
    objectName: "settingPageW"

    required property SettingCtrl controller

    background: Rectangle { color: Theme.scaffoldBackgroundColor }
    header: QORVBackgroundAppBar {
        title: "label_setting"
        backButton: false
        SettingLogoutButton {
            objectName: "settingLogout_appBar"
            onAppBar: true
            onTap: root.controller.logout()
        }
    }

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        RowLayout {
            anchors.fill: parent
            spacing: 0
            // One part of the width for the list, three for the pane.
            QORVNoInternetBody {
                Layout.fillHeight: true
                Layout.fillWidth: false
                Layout.preferredWidth: (root.width - 1) / 4
                Rectangle {
                    anchors.fill: parent
                    color: "white"
                    SettingList {
                        anchors.fill: parent
                        controller: root.controller
                        wide: true
                    }
                }
            }
            QORVVerticalDivider {
                Layout.fillHeight: true
            }
            SettingDetailPane {
                Layout.fillWidth: true
                Layout.preferredWidth: 3 * (root.width - 1) / 4
                Layout.fillHeight: true
                controller: root.controller
            }
        }
    }
}
