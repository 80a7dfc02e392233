pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The phone list's group row, 40 high: one chip per group of the chip row ("Tất cả" first),
// scrolling sideways, the chosen one blue with a check; at its end the tune icon that opens the
// group sheet. A chip reads "name (count)" when its group counts products, else its name. The
// controller says where the row scrolls to when a chip is chosen.
Item {
    id: root
    objectName: "productPage_groupRow"
    required property ProductCtrl controller

    implicitHeight: 40

    // A chip shows as chosen when its group is the list's (null for "Tất cả").
    function isChosen(id) {
        return (id ?? null) === (root.controller.selectedGroupId ?? null)
    }
    function label(record) {
        const count = record.productCount ?? 0
        return count ? record.name + " (" + count + ")" : record.name
    }

    RowLayout {
        anchors.fill: parent
        spacing: 4
        ListView {
            id: chips
            objectName: "productPage_chips"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.controller.groups
            delegate: Item {
                id: chip
                required property int index
                required property var record
                readonly property string text: root.label(chip.record)
                // As wide as its text, so a wide window shows more chips rather than wider ones.
                width: Math.max(80, Math.ceil(metrics.advanceWidth) + 44)
                height: chips.height
                TextMetrics {
                    id: metrics
                    text: chip.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                QORVFilterButton {
                    id: button
                    objectName: "productPage_chip_" + chip.index
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 34
                    text: chip.text
                    isSelected: root.isChosen(chip.record.id)
                    onTap: root.controller.onTapGroup(chip.index)
                }
            }
        }
        QORVIconButton {
            objectName: "productPage_groupSheet"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            source: Qt.resolvedUrl("icons/tune.svg")
            color: Theme.appPrimaryColor
            size: 24
            onTap: root.controller.onTapGroupSheet()
        }
    }
    Connections {
        target: root.controller
        function onScrollGroupRowTo(index) {
            chips.positionViewAtIndex(Math.max(0, index), ListView.Beginning)
        }
    }
}
