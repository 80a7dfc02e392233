import QtQuick
import Qorv.Core

// The "see more" pill of desktop lists: shown on a desktop platform only, when `visible` asks;
// a tap scrolls `flickable` to its end over 500 ms (8 beyond when it already stands there).
Item {
    id: root
    objectName: "viewMorePage"
    property Flickable flickable: null
    property bool wanted: true

    visible: wanted && AppConfig.isWinDevice
    implicitWidth: 100
    implicitHeight: 20

    function scrollToEnd() {
        if (!root.flickable)
            return
        const f = root.flickable
        // From the list's origin: a list whose first rows were measured late starts below 0.
        const end = f.originY + Math.max(0, f.contentHeight - f.height)
        anim.to = f.contentY >= end ? end + 8 : end
        anim.restart()
    }

    NumberAnimation {
        id: anim
        target: root.flickable
        property: "contentY"
        duration: 500
        easing.type: Easing.OutCubic
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.appPrimaryColor
        Row {
            anchors.centerIn: parent
            spacing: 2
            Text {
                text: Tr.t("home_seeMore")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
            QORVIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: "arrow_forward"
                color: "white"
                size: 12
            }
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.scrollToEnd()
    }
}
