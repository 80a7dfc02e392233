import QtQuick
import QtQuick.Controls as QQC2

// Pull-to-refresh and load-more around a list (its one child, a ListView or Flickable): pulling
// down past the top emits `refresh`, pulling up past the end emits `loadMore` when
// `enablePullUp`. The caller ends both (bind `refreshing` / `loadingMore` to its controller).
// A mouse drags the list like a finger. A ListView without a footer gets the 60-high load-more
// footer, whose spinner shows only while loading more, so the list never jumps.
Item {
    id: root
    objectName: "smartRefresher"
    default property alias content: holder.data
    property bool enablePullUp: false
    property bool refreshing: false
    property bool loadingMore: false
    property real threshold: 60
    readonly property Item flickable: holder.children.length > 0 ? holder.children[0] : null

    signal refresh()
    signal loadMore()

    Item {
        id: holder
        anchors.fill: parent
    }

    Component {
        id: footer
        Item {
            width: ListView.view ? ListView.view.width : 0
            height: 60
            QQC2.BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                padding: 0
                running: root.loadingMore
                opacity: root.loadingMore ? 1 : 0
            }
        }
    }

    Component.onCompleted: {
        const list = root.flickable
        if (list && "footer" in list && !list.footer)
            list.footer = footer
    }

    Connections {
        target: root.flickable
        function onDragEnded() {
            const f = root.flickable
            if (f.contentY < f.originY - root.threshold && !root.refreshing)
                root.refresh()
            else if (root.enablePullUp && !root.loadingMore
                     && f.contentY > f.originY + Math.max(0, f.contentHeight - f.height) + root.threshold)
                root.loadMore()
        }
    }

    QQC2.BusyIndicator {
        objectName: root.objectName + "_indicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.refreshing ? 12 : -height
        visible: root.refreshing
        running: root.refreshing
        width: 36
        height: 36
        Behavior on y { NumberAnimation { duration: 150 } }
    }
}
