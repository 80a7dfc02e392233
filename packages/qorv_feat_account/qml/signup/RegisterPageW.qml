import QtQuick
import Qorv.Core
import Qorv.Account

// The tablet-and-desktop sign-up page: the form, with its own title row, in the grey frame.
Item {
    id: root
    objectName: "registerPageW"
    required property RegisterCtrl controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImageBingW {
            anchors.fill: parent
            RegisterWidget {
                anchors.fill: parent
                controller: root.controller
                showTitle: true
            }
        }
    }
}
