import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One kind on the ordering sheet: a card with a light-grey border holding, in three quarters of
// the width, the kind icon, the name and the default mark, and in the last quarter, at the right,
// "Hạng: <rank>".
QORVCardBase {
    id: root
    objectName: "tagSortRow"

    property string name
    property bool isDefault: false
    property int rank: 1

    implicitHeight: 64
    getShadow: false
    colorBorder: Theme.border

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        RowLayout {
            Layout.preferredWidth: (parent.width - 8) * 3 / 4
            Layout.fillHeight: true
            spacing: 8
            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 18
                color: Theme.surfaceAccentSoft
                Image {
                    anchors.centerIn: parent
                    source: QORVAssets.url("packages/qorv_assets/icon_figma/fluent_card-ui-20-filled.svg")
                    sourceSize.height: 24
                    sourceSize.width: 24
                }
            }
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name + (root.isDefault ? " (" + Tr.t("tag_default") + ")" : "")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
        }
        Text {
            objectName: root.objectName + "_rank"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: Tr.t("tag_rank") + ": " + root.rank
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 14
            elide: Text.ElideRight
        }
    }
}
