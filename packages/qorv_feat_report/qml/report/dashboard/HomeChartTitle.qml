import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The title row of a card and of the dashboard header. The left part (all of the width in the
// short form, 9 of 14 shares in the full form) is one tap area: the title (a ready view when
// `titleWidget` is given, else `title` translated in capitals, shrinking to fit), then
// "(<subTitle>)" in small grey, lowered, and in the full form `icon`. In the full form the right
// part (5 of 14 shares) holds the period button.
Item {
    id: root
    objectName: "homeChartTitle"

    property bool simple: true
    property string title
    property string subTitle
    property Component titleWidget: null
    property Component icon: null
    property var filterController: null

    signal tap()

    implicitHeight: 36
    implicitWidth: 200

    RowLayout {
        anchors.fill: parent
        spacing: 4

        Item {
            objectName: root.objectName + "_left"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: root.simple ? 14 : 9
            RowLayout {
                anchors.fill: parent
                spacing: 4
                Loader {
                    Layout.alignment: Qt.AlignTop
                    Layout.maximumWidth: parent.width * 0.7
                    active: root.titleWidget !== null
                    visible: active
                    sourceComponent: root.titleWidget
                }
                Text {
                    objectName: root.objectName + "_title"
                    visible: root.titleWidget === null
                    Layout.alignment: Qt.AlignTop
                    Layout.maximumWidth: parent.width * 0.7
                    text: root.title.length > 0 ? Tr.t(root.title).toUpperCase() : ""
                    color: Theme.textHeading
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                }
                Text {
                    objectName: root.objectName + "_subTitle"
                    visible: root.subTitle.length > 0
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 6
                    Layout.fillWidth: !iconLoader.visible
                    text: "(" + Tr.t(root.subTitle) + ")"
                    color: Theme.textSubtle
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
                Loader {
                    id: iconLoader
                    Layout.alignment: Qt.AlignTop
                    active: !root.simple && root.icon !== null
                    visible: active
                    sourceComponent: root.icon
                }
                Item {
                    Layout.fillWidth: true
                    visible: iconLoader.visible || !subTitleVisible
                    readonly property bool subTitleVisible: root.subTitle.length > 0
                }
            }
            MouseArea {
                objectName: root.objectName + "_tap"
                anchors.fill: parent
                onClicked: root.tap()
            }
        }
        ChartFilterBtn {
            objectName: root.objectName + "_period"
            visible: !root.simple
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 5
            controller: root.filterController
        }
    }
}
