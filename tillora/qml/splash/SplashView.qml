import QtQuick
import Qorv.Core
import Qorv.Shared

// The splash: the background picture stretched over the whole page with the application logo in
// its centre, and nothing to press. When the store cannot be opened, its error and a retry show
// under the logo.
Item {
    id: root
    objectName: "splashView"

    property bool failed: false
    property string errorText: ""

    signal retryRequested()

    Image {
        objectName: "splashBackground"
        anchors.fill: parent
        source: QORVAssets.splashBackground
        fillMode: Image.Stretch
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        asynchronous: false
    }

    QORVLogo {
        id: logo
        objectName: "splashLogo"
        anchors.centerIn: parent
    }

    Column {
        objectName: "splashFailure"
        visible: root.failed
        anchors.top: logo.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 48, 420)
        spacing: 16

        Text {
            objectName: "splashError"
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t(root.errorText)
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }

        QORVElevatedButton {
            objectName: "splashRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 240)
            text: "label_tryAgain"
            color: "white"
            textColor: Theme.appPrimaryColor
            onPressed: root.retryRequested()
        }
    }
}
