pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.App

// The floating support button: it opens upward into the group, chat and hotline buttons and
// turns into a close button. A link opens only when the system can open it.
Column {
    id: root
    objectName: "homeSupport"
    required property HomeCtrl controller
    property bool open: false
    spacing: 10

    Repeater {
        model: root.open ? [
            { key: "login_facebook", link: "profile_fbLink", image: "packages/qorv_assets/icons/icon_svg/logofacebook.png" },
            { key: "login_zalo", link: "profile_zaloLink", image: "packages/qorv_assets/icons/zalo.png" },
            { key: "login_hotline", link: "profile_hotlineLink", image: "" },
        ] : []
        delegate: Row {
            id: entry
            required property var modelData
            anchors.right: parent.right
            spacing: 8
            layoutDirection: Qt.RightToLeft
            Rectangle {
                objectName: "homeSupport_" + entry.modelData.key
                width: 44
                height: 44
                radius: 22
                color: entry.modelData.image === "" ? Theme.supportChannel : "white"
                Image {
                    visible: entry.modelData.image !== ""
                    anchors.fill: parent
                    anchors.margins: 2
                    source: entry.modelData.image !== "" ? QORVAssets.url(entry.modelData.image) : ""
                    sourceSize: Qt.size(88, 88)
                    fillMode: Image.PreserveAspectFit
                }
                QORVIcon {
                    visible: entry.modelData.image === ""
                    anchors.centerIn: parent
                    glyph: "phone"
                    color: "white"
                    size: 22
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.controller.openSupportLink(entry.modelData.link)
                }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: label.implicitWidth + 16
                height: 28
                radius: 14
                color: "white"
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: Tr.t(entry.modelData.key)
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
        }
    }

    Rectangle {
        objectName: "homeSupportToggle"
        anchors.right: parent.right
        width: 56
        height: 56
        radius: 28
        color: Theme.appPrimaryColor
        QORVIcon {
            anchors.centerIn: parent
            glyph: root.open ? "close" : "support_agent"
            color: "white"
            size: 28
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.open = !root.open
        }
    }
}
