import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// One service tile: a blue rounded square with the white icon (and the red "Mới" label when it
// is new) above its translated label. A tap passes the tap guard; a long press shows the label
// as a tooltip except on desktop platforms.
Item {
    id: root
    property string tileLabel
    property url tileIcon
    property bool showNew: false
    property bool tablet: false
    property var actionKey: root
    signal activated()

    readonly property real square: Math.min(root.width * 0.55, root.height * 0.55, 64)

    QORVSquareIconButton {
        id: square
        objectName: root.objectName + "_button"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: root.square
        height: root.square
        radius: 12
        onTap: {
            if (TapGuard.accept(root.actionKey))
                root.activated()
        }
        QORVIcon {
            anchors.centerIn: parent
            source: root.tileIcon
            color: "white"
            size: Math.round(root.square * 0.55)
        }
    }
    Rectangle {
        objectName: root.objectName + "_new"
        visible: root.showNew
        anchors.right: square.right
        anchors.rightMargin: -8
        anchors.top: square.top
        anchors.topMargin: -4
        width: newText.implicitWidth + 8
        height: 16
        radius: 8
        color: Theme.error
        Text {
            id: newText
            anchors.centerIn: parent
            text: Tr.t("label_new")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.bold: true
        }
    }
    Text {
        objectName: root.objectName + "_label"
        anchors.top: square.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        text: Tr.t(root.tileLabel)
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: root.tablet ? 14 : 12
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        z: -1
        onClicked: {
            if (TapGuard.accept(root.actionKey))
                root.activated()
        }
        onPressAndHold: {
            if (!InputFormatter.isDesktopPlatform)
                tip.show(Tr.t(root.tileLabel))
        }
    }
    QQC2.ToolTip {
        id: tip
        timeout: 1500
    }
}
