import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The prompt after a kind was created: "Tạo thẻ thành công", "Bạn có muốn cập nhật chính sách
// thẻ ?" and the "do not show again" tick, bound to the choice it is given.
ColumnLayout {
    id: root
    objectName: "switchPageDialog"
    property QtObject choice: null
    spacing: 8

    Text {
        objectName: "switchPageDialog_success"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: Tr.t("tag_switchSuccess")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.Bold
    }
    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: Tr.t("tag_switchPolicy")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.Bold
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 4
        QQC2.CheckBox {
            objectName: "switchPageDialog_dontShow"
            checked: root.choice !== null && root.choice.isVisibleNoti
            onToggled: {
                if (root.choice !== null)
                    root.choice.isVisibleNoti = checked
            }
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: Tr.t("tag_switchDontShow")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
}
