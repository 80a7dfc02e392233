pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Tillora.App

// The main frame ("/page_builder"): the page of the current tab above the bottom navigation bar.
// Pages are made the first time their tab is shown and kept while their tab stays in the bar;
// only the bar changes pages. The back key needs two presses within 2 seconds to leave.
Item {
    id: root
    objectName: "pageBuilderPage"
    required property PageBuilderController controller
    required property var routeEntry

    focus: true
    Keys.onEscapePressed: (event) => {
        event.accepted = true
        root.controller.onWillPop()
    }
    Keys.onBackPressed: (event) => {
        event.accepted = true
        root.controller.onWillPop()
    }

    Connections {
        target: root.controller
        function onLeaveRequested() {
            Qt.quit()
        }
    }

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                id: pages
                objectName: "framePages"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                Repeater {
                    model: root.controller.tabs
                    delegate: Loader {
                        id: slot
                        required property int index
                        required property string key
                        required property url page
                        readonly property bool current: slot.index === root.controller.tabIndex
                        property bool made: false

                        objectName: "framePage_" + slot.key
                        width: pages.width
                        height: pages.height
                        visible: slot.current
                        focus: slot.current

                        function make() {
                            if (slot.made)
                                return
                            slot.made = true
                            slot.setSource(slot.page, root.controller.pageProperties(slot.index))
                            Qt.callLater(root.controller.pageShown)
                        }
                        onCurrentChanged: if (slot.current) slot.make()
                        Component.onCompleted: if (slot.current) slot.make()
                    }
                }
            }

            FrameBottomBar {
                Layout.fillWidth: true
                tabs: root.controller.tabs
                currentIndex: root.controller.tabIndex
                onTapped: (index) => root.controller.bottomTapped(index)
            }
        }
    }
}
