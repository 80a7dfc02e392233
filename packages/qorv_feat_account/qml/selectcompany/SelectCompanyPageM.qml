import QtQuick
import Qorv.Core
import Qorv.Account

// The phone store choice: the body, centred, in the white frame.
Item {
    id: root
    objectName: "selectCompanyPageM"
    required property SelectCompanyCtrl controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImage {
            anchors.fill: parent
            SelectCompanyBody {
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 420)
                controller: root.controller
                dropdownColor: Theme.scaffoldBackgroundColor
            }
        }
    }
}
