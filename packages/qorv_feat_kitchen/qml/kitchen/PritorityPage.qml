import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Kitchen

// The preparation list: on a tablet or desktop its own app bar (the "CCB" entry's name, with a
// back button unless `showBack` is false), then the view-type strip and the list.
Rectangle {
    id: root
    objectName: "pritorityPage"
    required property ProcessingCtrl controller
    property bool showBack: true
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        QORVBackgroundAppBar {
            objectName: "pritorityPage_appBar"
            Layout.fillWidth: true
            visible: AppConfig.isTabletDevice
            backButton: root.showBack
            title: root.controller.preparationTitle
        }
        KitchenViewTypeStrip {
            Layout.fillWidth: true
            labels: root.controller.viewTypes
            selected: root.controller.indexTab
            onChosen: viewType => root.controller.changeIndexTab(viewType)
        }
        ProcessingList {
            objectName: "preparationList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            preparation: true
        }
    }
}
