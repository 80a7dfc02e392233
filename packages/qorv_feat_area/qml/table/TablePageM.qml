pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Area

// The phone layout: the app bar over the main column, whose count card is followed by the strip
// of areas and the blocks of the areas shown.
Rectangle {
    id: root
    objectName: "tablePageM"
    required property TableCtrl controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        TableAppBar {
            Layout.fillWidth: true
            controller: root.controller
        }
        TableBody {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            showStrip: true
        }
    }
}
