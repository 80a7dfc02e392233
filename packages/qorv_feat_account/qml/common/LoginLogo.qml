import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The login logo with space above and below it. It is also the hidden entry of the environment
// selector: seven taps within two seconds, with no tap feedback at all, report `countReached`.
Item {
    id: root
    objectName: "loginLogo"
    signal countReached()

    implicitWidth: logo.width
    implicitHeight: logo.height + 2 * LoginDimens.logoSpace

    Image {
        id: logo
        objectName: "loginLogoImage"
        // Decoded off the GUI thread: the login page's first frame does not wait for it (its
        // size is set, the column does not move when it comes).
        asynchronous: true
        anchors.centerIn: parent
        height: LoginDimens.logoHeight
        width: height
        source: QORVAssets.logo
        sourceSize: Qt.size(2 * width, 2 * height)
        fillMode: Image.PreserveAspectFit
    }
    ClickCounter {
        id: counter
        targetCount: 7
        onCountReached: root.countReached()
    }
    MouseArea {
        objectName: "loginLogoTaps"
        anchors.fill: logo
        cursorShape: Qt.ArrowCursor
        onClicked: counter.tap()
    }
}
