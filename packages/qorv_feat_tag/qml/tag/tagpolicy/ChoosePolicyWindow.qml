pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The right pane of the wide management screen while the policy is shown: "Căn cứ xét hạng" over
// a card with the upgrade types (a tap sets the policy's type at once; it is sent with the next
// "Cập nhật") and the notes that explain the policy.
Rectangle {
    id: root
    objectName: "choosePolicyWindow"

    required property TagPolicyCtrl controller

    readonly property var notes: [
        { title: "tag_policyRank_note_upgradeValue", text: "tag_policyRank_note_upgradeValueContent" },
        { title: "tag_policyRank_note_pointValue", text: "tag_policyRank_note_pointValueContent" },
        { title: "tag_policyRank_note_exchangeValue", text: "tag_policyRank_note_exchangeValueContent" },
        { title: "tag_policyRank_note_time", text: "tag_policyRank_note_timeContent" }
    ]

    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            Layout.fillWidth: true
            title: "tag_policyRank_title"
            backButton: false
        }
        QORVCardBase {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            getShadow: false
            colorBorder: Theme.border

            Flickable {
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: content.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: content
                    width: parent.width
                    spacing: 8

                    TagPolicyTypeList {
                        objectName: "choosePolicyWindow_types"
                        Layout.fillWidth: true
                        types: root.controller.upgradeTypes
                        chosen: root.controller.upgradeType
                        confirmButton: false
                        onPicked: (type) => root.controller.setUpgradeType(type)
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        text: Tr.t("tag_policyRank_note_noteName")
                        color: Theme.error
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        font.italic: true
                    }
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("tag_policyRank_note_autoUpgrade")
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                    Repeater {
                        model: root.notes
                        delegate: ColumnLayout {
                            id: note
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: Tr.t(note.modelData.title)
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.weight: Font.Bold
                            }
                            Text {
                                Layout.fillWidth: true
                                text: Tr.t(note.modelData.text)
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
