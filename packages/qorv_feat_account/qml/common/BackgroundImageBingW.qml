import QtQuick
import Qorv.Core
import Qorv.Account

// The tablet-and-desktop frame of the account screens: a light grey page with its decorations
// and the body in a fixed panel with rounded corners and a blue shadow. A blue strip runs along
// the right edge; a dot pattern sits on the left; a Windows-class desktop shows a large
// illustration on the right and the credits near the bottom, other devices a picture at the
// bottom centre; a one-line notice sits at the bottom left. The pictures are decoded off the GUI
// thread: a page's first frame does not wait for them, they come in a frame of their own.
Rectangle {
    id: root
    objectName: "backgroundImageBingW"
    default property alias body: panelContent.data
    readonly property bool win: AppConfig.isWinDevice
    color: Theme.scaffoldBackgroundColor

    Rectangle {
        objectName: "backgroundStrip"
        anchors.right: parent.right
        width: LoginDimens.stripWidth
        height: parent.height
        color: Theme.appPrimaryColor
    }
    Image {
        asynchronous: true
        x: 24
        y: 24
        width: LoginDimens.dotsSize
        height: width
        source: "../images/dots.svg"
        sourceSize: Qt.size(width, height)
    }
    Image {
        asynchronous: true
        visible: !root.win
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, 640)
        height: width * 90 / 320
        // Pictures not shown are not read.
        source: visible ? "../images/bottom_picture.svg" : ""
        sourceSize: Qt.size(width, height)
    }
    // Room on the right for the illustration when the window is wide enough for both.
    readonly property bool roomForArt: root.win && root.width >= LoginDimens.panelWidth + LoginDimens.illustrationWidth + 160
    Image {
        objectName: "backgroundIllustration"
        asynchronous: true
        visible: root.roomForArt
        anchors.verticalCenter: parent.verticalCenter
        x: panel.x + panel.width + (root.width - LoginDimens.stripWidth - panel.x - panel.width - width) / 2
        width: Math.min(LoginDimens.illustrationWidth, root.width - panel.x - panel.width - LoginDimens.stripWidth - 40)
        height: width * 360 / 420
        source: visible ? "../images/illustration.svg" : ""
        sourceSize: Qt.size(width, height)
    }
    Image {
        asynchronous: true
        visible: root.roomForArt
        anchors.right: parent.right
        anchors.rightMargin: LoginDimens.stripWidth + 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        source: visible ? "../images/credits.svg" : ""
        sourceSize: Qt.size(180, 40)
    }
    Text {
        objectName: "backgroundNotice"
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: "© " + Tr.t("login_copyRight")
        color: Theme.textSubtle
        font.family: Theme.fontFamily
        font.pixelSize: 12
        elide: Text.ElideRight
    }

    // The panel: centred, or in the left half beside the illustration.
    Item {
        id: panel
        width: Math.min(LoginDimens.panelWidth, root.width - 48)
        height: Math.min(LoginDimens.panelMaxHeight, root.height - 64)
        x: root.roomForArt ? Math.max(48, (root.width / 2 - width) / 2 + root.width * 0.06) : (root.width - width) / 2
        y: (root.height - height) / 2

        // The blue shadow, a few soft layers under the panel.
        Repeater {
            model: 4
            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -(index + 1) * 3
                anchors.topMargin: -(index + 1) * 2
                anchors.bottomMargin: -(index + 1) * 4
                radius: 20 + (index + 1) * 3
                color: "transparent"
                border.width: 3
                border.color: Qt.rgba(Theme.panelRing.r, Theme.panelRing.g, Theme.panelRing.b, 0.10 - index * 0.02)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "white"
            border.width: 1
            border.color: Theme.panelBorder
        }
        Item {
            id: panelContent
            objectName: "backgroundPanel"
            anchors.fill: parent
            anchors.margins: 24
        }
    }
}
