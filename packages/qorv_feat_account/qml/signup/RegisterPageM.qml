import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The phone sign-up page: a white page whose application bar carries the title.
Rectangle {
    id: root
    objectName: "registerPageM"
    required property RegisterCtrl controller
    color: "white"

    QORVBackgroundAppBar {
        id: bar
        width: parent.width
        title: "login_registerTitle"
        color: "white"
        titleColor: Theme.textHeading
        backButtonColor: Theme.textHeading
    }
    RegisterWidget {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
        showTitle: false
    }
}
