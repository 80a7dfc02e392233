import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One row of the apply sheet: the name in bold and under it the number of customers (a card
// kind) or the tax code (a customer, when it has one), the tick box at the right end. A ticked
// row is a raised card with a border, an unticked one flat. A tap anywhere asks to flip it.
Item {
    id: root

    required property string title
    required property string subtitle
    required property bool selected
    property bool showDivider: false

    signal tapped()

    implicitHeight: card.height + (root.showDivider ? divider.height + 4 : 0)

    QORVCardBase {
        id: card
        width: parent.width
        height: column.implicitHeight + 16
        getShadow: root.selected
        colorBorder: root.selected ? Theme.appPrimaryColor : Theme.dialogColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 4
            spacing: 8
            ColumnLayout {
                id: column
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: root.objectName + "_title"
                    Layout.fillWidth: true
                    text: root.title
                    elide: Text.ElideRight
                    color: Theme.textOnSurface
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
                Text {
                    objectName: root.objectName + "_subtitle"
                    Layout.fillWidth: true
                    visible: root.subtitle.length > 0
                    text: root.subtitle
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
            QQC2.CheckBox {
                id: box
                objectName: root.objectName + "_box"
                checked: root.selected
                Material.accent: Theme.appPrimaryColor
                onClicked: {
                    box.checked = Qt.binding(() => root.selected)
                    root.tapped()
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            z: -1
            onClicked: root.tapped()
        }
    }
    QORVDivider {
        id: divider
        visible: root.showDivider
        anchors.top: card.bottom
        anchors.topMargin: 2
        width: parent.width
    }
}
