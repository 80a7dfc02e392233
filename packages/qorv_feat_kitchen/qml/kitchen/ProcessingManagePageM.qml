import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Kitchen

// The phone layout: the blue app bar "Nhà bếp", the status tab buttons and the selected tab's
// list (nothing without a tab).
Rectangle {
    id: root
    objectName: "processingManagePageM"
    required property ProcessingCtrl controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        QORVBackgroundAppBar {
            objectName: "kitchenAppBar"
            Layout.fillWidth: true
            title: "processing_kitchen"
        }
        KitchenStatusTabs {
            Layout.fillWidth: true
            Layout.margins: 10
            tabs: root.controller.listFilter
            selectedStatus: root.controller.selectedStatus
            onChosen: status => root.controller.selectFilter(status)
        }
        Loader {
            objectName: "kitchenTabBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: !root.controller.preparationActive && !root.controller.completionActive ? null
                             : root.controller.selectedStatus !== 0 ? completion : preparation
        }
    }
    Component {
        id: preparation
        PritorityPage {
            controller: root.controller
        }
    }
    Component {
        id: completion
        CompletionPage {
            controller: root.controller
        }
    }
}
