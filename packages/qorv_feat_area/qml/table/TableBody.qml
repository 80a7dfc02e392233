pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The main column: the loading placeholder during the first load and the refreshes, else, under
// pull-to-refresh and load-more, the count card (outside edit mode), the phone's strip of areas
// and one block per area (the areas shown: every one, or the selected one).
Item {
    id: root
    objectName: "tableBody"
    required property TableCtrl controller
    property bool showStrip: false
    readonly property bool wide: !root.showStrip

    QORVShimmerLoading {
        anchors.fill: parent
        visible: root.controller.isLoading
    }

    QORVSmartRefresher {
        objectName: "tableRefresher"
        anchors.fill: parent
        visible: !root.controller.isLoading
        enablePullUp: true
        refreshing: root.controller.isRefreshing
        loadingMore: root.controller.isLoadingMore
        onRefresh: root.controller.refresh()
        onLoadMore: root.controller.loadMore()

        Flickable {
            id: flick
            objectName: "tableFlickable"
            anchors.fill: parent
            contentHeight: column.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.DragOverBounds

            ColumnLayout {
                id: column
                x: 12
                y: 12
                width: flick.width - 24
                spacing: 12

                TableCountCard {
                    Layout.fillWidth: true
                    visible: !root.controller.isEditMode
                    controller: root.controller
                }
                TableAreaStrip {
                    Layout.fillWidth: true
                    visible: root.showStrip
                    controller: root.controller
                }
                Repeater {
                    model: root.controller.areas
                    delegate: TableAreaBlock {
                        required property var record
                        required property int rowIndex
                        Layout.fillWidth: true
                        area: record
                        availableWidth: column.width
                        controller: root.controller
                        wide: root.wide
                        // The all entry has no block; a selected area hides the others.
                        visible: rowIndex > 0
                                 && (root.controller.selectedAreaId === 0 || root.controller.selectedAreaId === record.id)
                    }
                }
            }
        }
    }
}
