pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The tablet-and-desktop layout: the side list of areas (one part of the width), a divider and
// the main column (five parts).
Rectangle {
    id: root
    objectName: "tablePageW"
    required property TableCtrl controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        TableAppBar {
            Layout.fillWidth: true
            controller: root.controller
        }
        RowLayout {
            id: row
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            TableAreaList {
                // One part of six: the main column takes the rest.
                Layout.preferredWidth: Math.max(160, root.width / 6 - 24)
                Layout.fillHeight: true
                Layout.margins: 12
                controller: root.controller
            }
            QORVVerticalDivider {
                Layout.fillHeight: true
            }
            TableBody {
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: root.controller
                showStrip: false
            }
        }
    }
}
