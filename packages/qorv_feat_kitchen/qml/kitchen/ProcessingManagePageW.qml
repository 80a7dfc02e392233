import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Kitchen

// The tablet and desktop layout: both lists side by side in halves, the preparation list on the
// left only when "CCB" stands strictly before "CCU" (the left one keeps its back button), or the
// one list alone. With neither list the page would be blank, so it keeps the kitchen's app bar
// to leave by.
Rectangle {
    id: root
    objectName: "processingManagePageW"
    required property ProcessingCtrl controller
    readonly property bool both: root.controller.preparationActive && root.controller.completionActive
    readonly property bool none: !root.controller.preparationActive && !root.controller.completionActive
    // The status of each half: -1 for none.
    readonly property int leftStatus: root.both ? (root.controller.preparationFirst ? 0 : 1)
                                          : root.controller.preparationActive ? 0 : root.controller.completionActive ? 1 : -1
    readonly property int rightStatus: root.both ? 1 - root.leftStatus : -1
    color: Theme.scaffoldBackgroundColor

    QORVBackgroundAppBar {
        objectName: "kitchenAppBar"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.none
        title: "processing_kitchen"
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0
        visible: !root.none
        Loader {
            objectName: "kitchenLeft"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            sourceComponent: root.leftStatus === 0 ? preparationBack : root.leftStatus === 1 ? completionBack : null
        }
        QORVVerticalDivider {
            Layout.fillHeight: true
            visible: root.rightStatus >= 0
        }
        Loader {
            objectName: "kitchenRight"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            visible: root.rightStatus >= 0
            sourceComponent: root.rightStatus === 0 ? preparation : root.rightStatus === 1 ? completion : null
        }
    }
    Component {
        id: preparationBack
        PritorityPage {
            controller: root.controller
        }
    }
    Component {
        id: completionBack
        CompletionPage {
            controller: root.controller
        }
    }
    Component {
        id: preparation
        PritorityPage {
            controller: root.controller
            showBack: false
        }
    }
    Component {
        id: completion
        CompletionPage {
            controller: root.controller
            showBack: false
        }
    }
}
