import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The edit sheet of one kind, full size, titled "Cập nhật": the kind's name, its upgrade value
// (required; "0" and not editable on the default kind), upgrade time in months, accumulation and
// redeem values with their point hints, and "Hoàn thành", which closes the sheet with the edited
// kind when the upgrade value is given (else the message shows under it and the sheet stays).
QORVBottomSheet {
    id: root
    objectName: "tagPolicyEditSheet"

    readonly property TagPolicyCtrl ctrl: root.controller as TagPolicyCtrl

    title: "order_update"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QQC2.ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: parent.width
                spacing: 12

                Text {
                    objectName: "tagPolicyEditSheet_name"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 16
                    Layout.topMargin: 12
                    text: root.ctrl ? root.ctrl.editCardName : ""
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                TagPolicyField {
                    id: upgradeValue
                    objectName: "tagPolicyEditSheet_upgradeValue"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    label: "tag_listOfApplyCard_upgradeValue"
                    required: true
                    editable: root.ctrl !== null && !root.ctrl.editIsDefault
                    value: root.ctrl ? root.ctrl.upgradeValueText : ""
                    error: root.ctrl ? root.ctrl.upgradeValueError : ""
                    onValueEdited: (text) => root.ctrl.upgradeValueText = text
                }
                TagPolicyField {
                    objectName: "tagPolicyEditSheet_upgradeTime"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    label: "tag_listOfApplyCard_upgradeTime"
                    formatters: 1
                    value: root.ctrl ? root.ctrl.upgradeTimeText : ""
                    onValueEdited: (text) => root.ctrl.upgradeTimeText = text
                }
                TagPolicyField {
                    objectName: "tagPolicyEditSheet_accumValue"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    label: "tag_listOfApplyCard_accumValue"
                    value: root.ctrl ? root.ctrl.accumValueText : ""
                    onValueEdited: (text) => root.ctrl.accumValueText = text
                }
                Text {
                    objectName: "tagPolicyEditSheet_accumHint"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 16
                    text: root.ctrl ? root.ctrl.accumHint : ""
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                }
                TagPolicyField {
                    objectName: "tagPolicyEditSheet_redeemValue"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    label: "tag_listOfApplyCard_redeemValue"
                    value: root.ctrl ? root.ctrl.redeemValueText : ""
                    onValueEdited: (text) => root.ctrl.redeemValueText = text
                }
                Text {
                    objectName: "tagPolicyEditSheet_redeemHint"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 16
                    text: root.ctrl ? root.ctrl.redeemHint : ""
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                }
            }
        }
        QORVElevatedButton {
            objectName: "tagPolicyEditSheet_complete"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.margins: 16
            text: "tag_listOfApplyCard_complete"
            onPressed: root.ctrl.getDataItemTag(root.sheetId)
        }
    }
}
