pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The policy's body, from the top: (wide) the app bar; (phone) "Căn cứ xét hạng:" with the
// policy's type, which opens the type chooser; the guide line; the kinds (pull to refresh), or
// "Không có chính sách thẻ"; "Áp dụng từ:" with the apply date, which opens the date picker; and
// "Cập nhật", which sends the ticked kinds.
Rectangle {
    id: root
    objectName: "tagPolicyBody"

    required property TagPolicyCtrl controller
    property bool wide: false
    property string title: ""

    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        QORVBackgroundAppBar {
            objectName: "tagPolicyBody_appBar"
            visible: root.wide
            Layout.fillWidth: true
            title: root.title.length > 0 ? root.title : "tag_policy"
            backButton: false
        }

        QORVContainerBorder {
            id: typeRow
            objectName: "tagPolicyBody_type"
            visible: !root.wide
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.preferredHeight: 48
            tappable: true
            guarded: true
            onTap: root.controller.changePolicy()

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                spacing: 4
                Text {
                    text: Tr.t("tag_policyRank_title") + ":"
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Text {
                    objectName: "tagPolicyBody_typeLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: Tr.t(root.controller.upgradeTypeLabel)
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                QORVIcon {
                    glyph: "chevron_right"
                    size: 20
                    color: Theme.textSecondary
                }
            }
        }

        Text {
            objectName: "tagPolicyBody_guide"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: root.wide ? 0 : 4
            text: Tr.t("tag_guideLine")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "tagPolicyBody_refresher"
                anchors.fill: parent
                visible: list.count > 0
                refreshing: root.controller.isRefreshing
                onRefresh: root.controller.onRefresh()

                ListView {
                    id: list
                    objectName: "tagPolicyBody_list"
                    anchors.fill: parent
                    clip: true
                    spacing: 5
                    model: root.controller.conditions
                    delegate: Item {
                        id: slot
                        required property var record
                        required property int index
                        width: list.width
                        height: row.implicitHeight
                        TagPolicyRow {
                            id: row
                            objectName: "tagPolicyRow_" + slot.index
                            x: 16
                            width: slot.width - 32
                            name: slot.record.cardName ?? ""
                            isDefault: slot.record.isDefault ?? false
                            ticked: slot.record.ticked ?? false
                            edited: slot.record.checkLocal ?? false
                            showUpgradeValue: slot.record.showUpgradeValue ?? false
                            upgradeValueText: slot.record.upgradeValueText ?? "0"
                            onToggle: root.controller.updateTagPolicy(slot.index)
                            onEdit: root.controller.editRow(slot.index)
                        }
                    }
                }
            }
            QORVListEmpty {
                objectName: "tagPolicyBody_empty"
                anchors.fill: parent
                visible: list.count === 0
                message: "tag_policyIsEmpty"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 12
            Text {
                text: Tr.t("tag_applyFrom")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            QORVContainerBorder {
                objectName: "tagPolicyBody_date"
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                borderColor: Theme.border
                tappable: true
                onTap: root.controller.selectDateApply()
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 8
                    Text {
                        objectName: "tagPolicyBody_dateText"
                        Layout.fillWidth: true
                        text: root.controller.applyDateText
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    Image {
                        source: QORVAssets.url("packages/qorv_assets/icon_figma/evaCalendarFill0.svg")
                        sourceSize: Qt.size(20, 20)
                    }
                }
            }
        }

        QORVElevatedButton {
            objectName: "tagPolicyBody_update"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            text: "tag_listOfApplyCard_update"
            isLoading: root.controller.isUpdating
            onPressed: root.controller.updateAllTagPolicy()
        }
    }
}
