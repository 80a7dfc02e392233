pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// One area: its title row (icon, name, in edit mode a pencil; its free count at the right) over a
// card with a tile per table, in the answer's order, and the add tile.
ColumnLayout {
    id: root
    required property var area
    required property TableCtrl controller
    property bool wide: false
    // The width the block is given, known before the layout places the card: the tiles per row,
    // and so the card's height, come from it (a height worked out from the width the layout
    // assigns would stay at the layout's first pass and leave an empty band under the tiles).
    required property real availableWidth
    readonly property var units: root.area.units ?? []
    objectName: "tableArea_" + root.area.id
    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        QORVIcon {
            source: root.controller.isGasBusiness ? Qt.resolvedUrl("icons/fuel.svg") : Qt.resolvedUrl("icons/area.svg")
            color: Theme.appPrimaryColor
            size: 20
        }
        Text {
            objectName: root.objectName + "_name"
            // A long name sits in a box 200 wide and ends with an ellipsis.
            Layout.preferredWidth: root.area.name.length >= 21 ? 200 : implicitWidth
            text: root.area.name
            elide: Text.ElideRight
            color: Theme.textHeading
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Bold
        }
        Item {
            objectName: root.objectName + "_edit"
            visible: root.controller.isEditMode
            implicitWidth: 28
            implicitHeight: 28
            QORVIcon {
                anchors.centerIn: parent
                source: Qt.resolvedUrl("icons/edit.svg")
                color: Theme.appPrimaryColor
                size: 18
            }
            MouseArea {
                objectName: root.objectName + "_edit_tap"
                anchors.fill: parent
                onClicked: root.controller.openAreaForm(root.area.id)
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            objectName: root.objectName + "_free"
            text: {
                root.controller.emptyTotal // redrawn with the counts
                return root.controller.areaFreeText(root.area.id)
            }
            color: Theme.success
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }
    Rectangle {
        objectName: root.objectName + "_card"
        Layout.fillWidth: true
        // Rows of tiles 118 high, 16 apart: the tables and the add tile, with 12 around them.
        readonly property int rows: Math.ceil((root.units.length + 1) / grid.columns)
        implicitHeight: rows * 118 + (rows - 1) * 16 + 24
        Layout.preferredHeight: implicitHeight
        Layout.maximumHeight: implicitHeight
        radius: 8
        color: "white"
        border.color: Theme.borderLightPrimary

        // Tiles at most 160 wide on a tablet or desktop and 130 on a phone, 16 apart vertically
        // and 10 across.
        Grid {
            id: grid
            readonly property real maxTile: root.wide ? 160 : 130
            readonly property real tileWidth: (width - (columns - 1) * columnSpacing) / columns
            x: 12
            y: 12
            width: root.availableWidth - 24
            columns: Math.max(1, Math.ceil((width + columnSpacing) / (maxTile + columnSpacing)))
            columnSpacing: 10
            rowSpacing: 16
            Repeater {
                model: root.units
                delegate: TableTile {
                    required property var modelData
                    required property int index
                    width: grid.tileWidth
                    table: modelData
                    areaId: root.area.id
                    position: index
                    controller: root.controller
                }
            }
            TableAddTile {
                objectName: root.objectName + "_add"
                width: grid.tileWidth
                gas: root.controller.isGasBusiness
                onTap: root.controller.openTableForm(root.area.id, 0)
            }
        }
    }
}
