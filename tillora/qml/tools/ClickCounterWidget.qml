import QtQuick
import Qorv.Core

// Wraps a view for a hidden gesture: the view itself gets no pointer input; `countReached` fires
// once `targetCount` taps land within 2 seconds of the first (ClickCounter). With `showFeedback`
// false nothing shows that the view can be tapped (no highlight, the plain cursor).
Item {
    id: root
    objectName: "clickCounter"

    // The wrapped view.
    default property alias child: holder.data
    property int targetCount: 7
    property bool showFeedback: true
    readonly property int count: counter.count

    signal countReached()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    ClickCounter {
        id: counter
        targetCount: root.targetCount
        onCountReached: root.countReached()
    }

    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        objectName: "clickCounter_feedback"
        anchors.fill: parent
        radius: 8
        color: Theme.stateLayerStrong
        visible: root.showFeedback && area.pressed
    }
    MouseArea {
        id: area
        objectName: root.objectName + "_area"
        anchors.fill: parent
        cursorShape: root.showFeedback ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: counter.tap()
    }

    // Leaving the page discards the count and its window.
    Component.onDestruction: counter.reset()
}
