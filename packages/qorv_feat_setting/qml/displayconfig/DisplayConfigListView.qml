pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The top-level functions of the record, one card each: the name, "Bật" or "Tắt", a chevron.
ListView {
    id: root
    objectName: "displayConfigList"
    required property DisplayConfigCtrl controller

    model: root.controller.parents
    clip: true
    spacing: 8
    topMargin: 12
    bottomMargin: 12
    leftMargin: 12
    rightMargin: 12

    delegate: QORVCardBase {
        id: card
        required property int index
        required property var record
        objectName: "displayConfigList_item_" + card.record.code
        width: ListView.view.width - 24
        height: 56
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: card.record.displayName
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Text {
                text: Tr.t(card.record.active ? "config_on" : "config_off")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: card.record.active ? Theme.success : Theme.textHint
            }
            QORVIcon {
                glyph: "chevron_right"
                size: 24
                color: Theme.textSecondary
            }
        }
        MouseArea {
            objectName: card.objectName + "_tap"
            anchors.fill: parent
            onClicked: root.controller.gotoDetailAt(card.index)
        }
    }
}
