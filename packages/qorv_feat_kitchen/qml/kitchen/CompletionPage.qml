import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Kitchen

// The completion list, entry by entry: on a tablet or desktop its own app bar (the "CCU" entry's
// name, with a back button unless `showBack` is false), then the list.
Rectangle {
    id: root
    objectName: "completionPage"
    required property ProcessingCtrl controller
    property bool showBack: true
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        QORVBackgroundAppBar {
            objectName: "completionPage_appBar"
            Layout.fillWidth: true
            visible: AppConfig.isTabletDevice
            backButton: root.showBack
            title: root.controller.completionTitle
        }
        ProcessingList {
            objectName: "completionList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            preparation: false
        }
    }
}
