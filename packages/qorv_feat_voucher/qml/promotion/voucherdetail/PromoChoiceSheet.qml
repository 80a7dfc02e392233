import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The choice sheet of the promotion form (the kind, the months, the days or the weekdays): the
// rows of the controller's working copy, the chosen ones bold and highlighted; a tap on a row
// changes the copy, "Xác nhận" writes it back and closes the sheet. Closing it any other way
// changes nothing.
QORVBottomSheet {
    id: root
    objectName: "promoChoiceSheet"

    required property VoucherDetailController form

    title: root.form.choiceTitle
    isMiniSize: true
    isFitContent: true
    maxWidth: 480

    ColumnLayout {
        width: parent.width
        spacing: 8
        Flickable {
            id: rows
            objectName: "promoChoiceSheet_rows"
            readonly property int count: repeater.count
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(column.implicitHeight, 420)
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: rows.width
                Repeater {
                    id: repeater
                    model: root.form.choices
                    delegate: Rectangle {
                        id: row
                        required property int index
                        required property string text
                        required property bool selected
                        objectName: "promoChoiceSheet_row_" + row.index
                        width: column.width
                        height: 44
                        radius: 4
                        color: row.selected ? Theme.surfaceAccentSoft : "transparent"
                        Text {
                            objectName: "promoChoiceSheet_row_" + row.index + "_text"
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.text
                            elide: Text.ElideRight
                            color: row.selected ? Theme.appPrimaryColor : Theme.textOnSurface
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                            font.weight: row.selected ? Font.Bold : Font.Normal
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.form.toggleChoice(row.index)
                        }
                    }
                }
            }
        }
        QORVBackConfirmButton {
            objectName: "promoChoiceSheet_buttons"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            isShowSkip: false
            applyText: "promotion_confirm"
            onApply: {
                root.form.confirmChoice()
                root.close(true)
            }
        }
    }
}
