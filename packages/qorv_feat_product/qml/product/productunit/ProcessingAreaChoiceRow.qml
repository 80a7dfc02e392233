import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The processing-area row of a product or of a conversion unit: the caption, the note in small
// grey italics, then the chosen area's name (or the grey "Chọn khu vực chế biến") with a chevron.
// A tap anywhere on it emits `tap`; the owner opens the picker.
Item {
    id: root
    objectName: "processingAreaChoiceRow"
    property string areaName
    signal tap()

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 8

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4
        Text {
            Layout.fillWidth: true
            text: Tr.t("processingArea_processingArea")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium.size
            font.weight: Font.Bold
        }
        Text {
            objectName: root.objectName + "_note"
            Layout.fillWidth: true
            text: Tr.t("processingArea_areaNote")
            wrapMode: Text.Wrap
            color: Theme.textHint
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.italic: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            spacing: 8
            Text {
                objectName: root.objectName + "_value"
                Layout.fillWidth: true
                text: root.areaName.length > 0 ? root.areaName : Tr.t("productTopping_selectProcessingArea")
                elide: Text.ElideRight
                color: root.areaName.length > 0 ? Theme.textPrimary : Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            QORVIcon {
                glyph: "chevron_right"
                color: Theme.textHint
                size: 22
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
