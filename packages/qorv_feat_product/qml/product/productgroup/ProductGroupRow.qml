import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One group of the list: a white card with the group's name in bold, under it the bag and
// "12 sản phẩm có sẵn" (the count always shows, 0 too), and a chevron at the right. A tap, behind
// the two-second tap guard, opens the group.
QORVCardBase {
    id: root
    objectName: "productGroupRow"
    property string name
    property string countText
    signal tap()

    implicitHeight: column.implicitHeight + 24
    getShadow: true
    colorBorder: Theme.border

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                QORVIcon {
                    source: Qt.resolvedUrl("icons/bag.svg")
                    color: Theme.textSecondary
                    size: 16
                }
                Text {
                    objectName: root.objectName + "_count"
                    Layout.fillWidth: true
                    text: root.countText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
            }
        }
        QORVIcon {
            Layout.alignment: Qt.AlignVCenter
            glyph: "chevron_right"
            color: Theme.textSecondary
            size: 24
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root))
                root.tap()
        }
    }
}
