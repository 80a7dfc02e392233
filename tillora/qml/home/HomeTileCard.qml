pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Shared
import Tillora.App
import Qorv.Core

// The card of service tiles: the grid scrolls vertically on a tablet or desktop and sideways on a
// phone (230 high), where a small indicator under it shows the position. On a tablet or desktop
// the card is as high as whole rows, up to three (more scroll), so no label is cut. A cell is at
// most 160 (tablet, desktop) or 130 (phone) across the scroll direction and 1.2 times as long
// across it as along it.
QORVCardBase {
    id: root
    objectName: "homeTileCard"
    required property HomeCtrl controller
    required property bool tablet

    readonly property real maxCross: root.tablet ? 160 : 130
    readonly property real indicatorSpace: root.tablet ? 0 : 14

    readonly property int shownRows: Math.max(1, Math.min(Math.ceil(grid.count / grid.lanes), 3))

    implicitWidth: 320
    implicitHeight: root.tablet ? root.shownRows * grid.cellHeight + 16 : 230
    radius: 12

    GridView {
        id: grid
        objectName: "homeTileGrid"
        x: 8
        y: 8
        width: root.width - 16
        height: root.height - 16 - root.indicatorSpace
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flow: root.tablet ? GridView.FlowLeftToRight : GridView.FlowTopToBottom
        model: root.controller.tiles

        // Across the scroll direction: as many cells as fit at most maxCross each.
        readonly property real crossExtent: root.tablet ? grid.width : grid.height
        readonly property int lanes: Math.max(1, Math.ceil(grid.crossExtent / root.maxCross))
        readonly property real across: grid.crossExtent / grid.lanes
        readonly property real along: grid.across / 1.2
        cellWidth: root.tablet ? grid.across : grid.along
        cellHeight: root.tablet ? grid.along : grid.across

        // On a tablet or desktop the bar stays while there are more rows, so the cut row reads
        // as one to scroll to.
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {
            objectName: "homeTileScrollBar"
            policy: root.tablet && grid.contentHeight > grid.height ? QQC2.ScrollBar.AlwaysOn : QQC2.ScrollBar.AlwaysOff
        }

        delegate: HomeTile {
            required property int index
            required property string code
            required property string label
            required property url icon
            required property bool isNew
            objectName: "homeTile_" + index
            width: grid.cellWidth
            height: grid.cellHeight
            tileLabel: label
            tileIcon: icon
            showNew: isNew
            tablet: root.tablet
            actionKey: "homeTile/" + (code !== "" ? code : label)
            onActivated: root.controller.tapTile(index)
        }
    }

    // The phone's position indicator: a blue thumb on a grey track.
    Rectangle {
        objectName: "homeTileIndicator"
        visible: !root.tablet
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: 48
        height: 4
        radius: 2
        color: Theme.outline
        Rectangle {
            readonly property real ratio: grid.contentWidth > 0 ? Math.min(1, grid.width / grid.contentWidth) : 1
            readonly property real travel: grid.contentWidth - grid.width
            width: parent.width * ratio
            height: parent.height
            radius: 2
            color: Theme.appPrimaryColor
            x: travel > 0 ? (grid.contentX - grid.originX) / travel * (parent.width - width) : 0
        }
    }
}
