import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The ordering sheet, full size, titled "Sắp xếp thẻ": the note "Lưu ý: Thẻ mặc định luôn là
// hạng 1" in red, bold and italic over the ordering view. It closes when the order was saved;
// dismissing it drops the order on screen.
QORVBottomSheet {
    id: root
    objectName: "tagSortSheet"

    readonly property TagSortCtrl ctrl: root.controller as TagSortCtrl

    title: "tag_sort"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "tagSortSheet_note"
            Layout.fillWidth: true
            Layout.margins: 16
            text: Tr.t("tag_policyRank_note_noteName") + ": " + Tr.t("tag_defaultAlert")
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
            font.italic: true
            wrapMode: Text.Wrap
        }
        TagSortPage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.ctrl
        }
    }

    Connections {
        target: root.ctrl
        function onSaved() {
            root.close(true)
        }
    }
}
