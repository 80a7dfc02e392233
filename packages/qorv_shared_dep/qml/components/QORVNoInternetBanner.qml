import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The connection banner above page bodies (ConnectionBanner decides when and in which look):
// offline, a light red band that a tap expands to two hints; back online, a light green band
// for the few seconds after the connection returned. Takes no space when hidden.
Rectangle {
    id: root
    objectName: "noInternetBanner"
    property bool expanded: false
    readonly property bool onlineLook: ConnectionBanner.onlineLook
    readonly property color tone: onlineLook ? Theme.success : Theme.error

    visible: ConnectionBanner.shown
    implicitWidth: parent ? parent.width : 360
    implicitHeight: visible ? column.implicitHeight + 12 : 0
    height: implicitHeight
    color: onlineLook ? Theme.successSurface : Theme.errorSurface

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            QORVIcon {
                glyph: root.onlineLook ? "wifi" : "wifi_off"
                color: root.tone
                size: 20
            }
            QORVText {
                objectName: "noInternetBanner_text"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                value: root.onlineLook ? "error_messageOnline" : "connectInternet_messageUseNoInternet"
                color: root.tone
                fontSize: 14
            }
            QORVIcon {
                objectName: "noInternetBanner_mark"
                glyph: root.onlineLook ? "check" : (root.expanded ? "expand_less" : "expand_more")
                color: root.tone
                size: 20
            }
        }
        Repeater {
            model: root.expanded && !root.onlineLook
                   ? ["connectInternet_messageUseCreateProduct", "connectInternet_messagePleaseConnectToInternet"] : []
            delegate: RowLayout {
                id: hint
                required property string modelData
                Layout.fillWidth: true
                Layout.leftMargin: 8
                spacing: 8
                Rectangle {
                    width: 5
                    height: 5
                    radius: 2.5
                    color: Theme.error
                }
                Text {
                    objectName: "noInternetBanner_hint"
                    Layout.fillWidth: true
                    text: Tr.t(hint.modelData)
                    color: Theme.error
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    MouseArea {
        objectName: "noInternetBanner_tap"
        anchors.fill: parent
        enabled: !root.onlineLook
        onClicked: root.expanded = !root.expanded
    }
}
