pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A choice of the form (product groups, topping groups): the title with " (n) " when n entries
// are chosen, then a strip of chips (a tap on a chip removes its entry) or the grey hint when
// none is chosen, a chevron and a divider. A tap outside the chips opens the picker.
Item {
    id: root
    objectName: "productChoiceSection"
    property string title
    property string hint
    property var names: []
    signal open()
    signal removeAt(int index)

    readonly property string heading: Tr.t(root.title) + (root.names.length > 0 ? " (" + root.names.length + ")" : "")
                                      + " "

    implicitHeight: column.implicitHeight + 16

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.open()
    }
    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: root.objectName + "_title"
                Layout.fillWidth: true
                text: root.heading
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            ListView {
                objectName: root.objectName + "_chips"
                visible: root.names.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                model: root.names
                delegate: ProductChip {
                    required property string modelData
                    required property int index
                    objectName: root.objectName + "_chip_" + index
                    y: 1
                    text: modelData
                    removable: false
                    onTapped: root.removeAt(index)
                }
            }
            Text {
                objectName: root.objectName + "_hint"
                visible: root.names.length === 0
                Layout.fillWidth: true
                text: Tr.t(root.hint)
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        QORVIcon {
            glyph: "chevron_right"
            color: Theme.textSecondary
            size: 22
        }
    }
    QORVDivider {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
