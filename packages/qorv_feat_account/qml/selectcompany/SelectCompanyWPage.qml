import QtQuick
import Qorv.Core
import Qorv.Account

// The tablet-and-desktop store choice: the body in the panel of the grey frame.
Item {
    id: root
    objectName: "selectCompanyWPage"
    required property SelectCompanyCtrl controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImageBingW {
            anchors.fill: parent
            SelectCompanyBody {
                anchors.centerIn: parent
                width: parent.width
                controller: root.controller
                dropdownColor: "white"
            }
        }
    }
}
