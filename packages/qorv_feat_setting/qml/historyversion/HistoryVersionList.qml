pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The released versions separated by dividers: the number at the left and the release date at
// the right, the notes below; the loading placeholder while the store page is read.
BaseGetWidget {
    id: root
    objectName: "historyVersionList"
    required property VersionCtrl controller

    QORVListEmpty {
        objectName: "historyVersionList_empty"
        visible: list.count === 0 && !root.controller.isLoading
        anchors.centerIn: parent
        width: parent.width
        message: "order_listEmpty"
    }

    ListView {
        id: list
        objectName: "historyVersionList_list"
        anchors.fill: parent
        clip: true
        model: root.controller.versions
        delegate: Column {
            id: entry
            required property int index
            required property var record
            objectName: "historyVersion_" + entry.record.versionDisplay
            width: ListView.view.width
            topPadding: 12
            bottomPadding: 12
            spacing: 6

            RowLayout {
                x: 16
                width: entry.width - 32
                Text {
                    objectName: "historyVersion_version"
                    Layout.fillWidth: true
                    text: entry.record.versionDisplay
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "historyVersion_date"
                    text: root.controller.displayDate(entry.record.releaseDate)
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textSecondary
                }
            }
            Text {
                objectName: "historyVersion_notes"
                x: 16
                width: entry.width - 32
                text: root.controller.displayNotes(entry.record.releaseNotes)
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textPrimary
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
            QORVDivider {
                visible: entry.index < list.count - 1
                width: entry.width
            }
        }
    }
}
