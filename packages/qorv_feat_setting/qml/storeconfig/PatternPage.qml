pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The owner's invoice patterns, in a full-size sheet: a spinner while they load; otherwise the
// note, the search field and the list, the chosen pattern in red. A tap closes the sheet with the
// row of the pattern chosen.
QORVBottomSheet {
    id: root
    objectName: "patternPage"
    required property ConfigCtl config

    QQC2.BusyIndicator {
        objectName: "patternPage_loading"
        anchors.centerIn: parent
        width: 24
        height: 24
        padding: 0
        visible: root.config !== null && root.config.isLoading
        running: visible
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.config !== null && !root.config.isLoading
        spacing: 8

        Text {
            objectName: "patternPage_note"
            Layout.fillWidth: true
            text: Tr.t("config_selectPatternPageNote")
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.italic: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        QORVBuildSearch {
            id: search
            objectName: "patternPage_search"
            Layout.fillWidth: true
            borderColor: Theme.border
            hasText: root.config !== null && root.config.hasSearchText
            Component.onCompleted: if (root.config) search.text = root.config.searchText
            onSearch: if (root.config) root.config.searchPatterns(search.text)
        }
        ListView {
            id: list
            objectName: "patternPage_list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.config ? root.config.patterns : null
            boundsBehavior: Flickable.StopAtBounds
            delegate: Item {
                id: entry
                required property var record
                required property int index
                width: list.width
                height: 48
                Text {
                    objectName: "patternPage_pattern_" + entry.index
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    text: entry.record.pattern
                    color: root.config && entry.record.pattern === root.config.selectedPattern ? Theme.error : "black"
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                QORVDivider {
                    anchors.bottom: parent.bottom
                    width: parent.width
                }
                MouseArea {
                    objectName: "patternPage_tap_" + entry.index
                    anchors.fill: parent
                    onClicked: root.close(entry.index)
                }
            }
        }
    }
}
