import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Notification

// One notification: its subject's icon in a circle, the title, up to three lines of content and
// its age. Unread ones sit on a light tint. A tap marks it read.
Rectangle {
    id: root
    required property NotificationListCtrl controller
    required property int row
    required property var item
    objectName: "notification_item_" + root.item.id

    implicitHeight: content.implicitHeight + 24
    color: root.item.isRead ? "white" : Theme.unreadSurface

    RowLayout {
        id: content
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 12
        Rectangle {
            id: badge
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Theme.iconSurface
            QORVIcon {
                anchors.centerIn: parent
                source: Qt.resolvedUrl("icons/" + root.controller.iconOf(root.item.subject) + ".svg")
                color: Theme.appPrimaryColor
                size: 22
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "notification_title"
                visible: text.length > 0
                Layout.fillWidth: true
                text: Tr.t(root.controller.titleOf(root.item.subject))
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Text {
                objectName: "notification_content"
                Layout.fillWidth: true
                // The width the layout gives it, from the start: the layout sizes it only at the
                // next frame, and the row would grow then by the lines it wraps to, moving the
                // list's end under a list that already stands there.
                width: content.width - badge.Layout.preferredWidth - content.spacing
                text: root.item.content
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            RowLayout {
                spacing: 4
                QORVIcon {
                    source: Qt.resolvedUrl("icons/schedule.svg")
                    color: Theme.textHint
                    size: 14
                }
                Text {
                    objectName: "notification_age"
                    text: root.controller.ageOf(root.item.createTime)
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textHint
                }
            }
        }
    }
    QORVDivider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.controller.tapItem(root.row)
    }
}
