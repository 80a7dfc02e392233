import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The tablet and desktop page: the list and the chosen function's detail side by side (2 : 3),
// without an app bar. Picking another function drops unsaved edits of the one shown.
Rectangle {
    id: root
    objectName: "displayConfigPageW"
    required property DisplayConfigCtrl controller
    required property DisplayConfigDetailCtrl detailController
    color: Theme.scaffoldBackgroundColor

    RowLayout {
        anchors.fill: parent
        spacing: 0
        DisplayConfigListView {
            Layout.fillHeight: true
            Layout.preferredWidth: root.width * 2 / 5
            controller: root.controller
        }
        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            color: Theme.divider
        }
        DisplayConfigDetailView {
            Layout.fillHeight: true
            Layout.fillWidth: true
            controller: root.detailController
        }
    }
}
