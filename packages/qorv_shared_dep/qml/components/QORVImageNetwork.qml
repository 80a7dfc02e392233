import QtQuick
import Qorv.Core
import QtQuick.Controls as QQC2
import Qorv.Shared

// A picture from a web address, through the on-disk picture cache: a spinner while it
// downloads, the placeholder when there is no address or the download (or the decoding) fails.
// Everything is clipped to `radius`.
Item {
    id: root
    objectName: "imageNetwork"
    property string url
    property Component placeholder: null
    property real radius: 8
    property int fillMode: Image.PreserveAspectCrop

    readonly property alias status: net.status
    readonly property bool showsPlaceholder: net.status === NetworkImageSource.Null
                                             || net.status === NetworkImageSource.Error
                                             || picture.status === Image.Error

    implicitWidth: 50
    implicitHeight: 50

    NetworkImageSource {
        id: net
        url: root.url
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        clip: true

        Image {
            id: picture
            objectName: root.objectName + "_picture"
            anchors.fill: parent
            visible: net.status === NetworkImageSource.Ready && status === Image.Ready
            source: net.status === NetworkImageSource.Ready ? net.source : ""
            fillMode: root.fillMode
            asynchronous: true
            sourceSize: Qt.size(Math.max(1, root.width * 2), Math.max(1, root.height * 2))
            opacity: status === Image.Ready ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        ComponentHost {
            objectName: root.objectName + "_placeholder"
            anchors.fill: parent
            visible: root.showsPlaceholder
            fillWidth: true
            fillHeight: true
            component: root.placeholder
        }
        QQC2.BusyIndicator {
            objectName: root.objectName + "_progress"
            anchors.centerIn: parent
            width: Math.min(32, root.width * 0.6)
            height: width
            padding: 0
            running: visible
            visible: net.status === NetworkImageSource.Loading
                     || (net.status === NetworkImageSource.Ready && picture.status === Image.Loading)
        }
    }
}
