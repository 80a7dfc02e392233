pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ReceiptPayment

// "Chỉnh sửa phân loại": every type of the picker's list with a pencil, which opens its rename
// sheet in place of this list.
QORVBottomSheet {
    id: root
    objectName: "businessTypeRenameListSheet"
    readonly property TypeReceiptPaymentCtrl ctrl: root.controller as TypeReceiptPaymentCtrl

    title: "receiptPayment_editBusinessType"

    ListView {
        id: list
        objectName: "businessTypeRename_list"
        anchors.fill: parent
        clip: true
        model: root.ctrl?.rows ?? null
        delegate: Item {
            id: row
            required property var record
            required property int index
            objectName: "businessTypeRename_row_" + row.index
            width: list.width
            implicitHeight: Math.max(48, name.implicitHeight + 16)

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 4
                Text {
                    id: name
                    Layout.fillWidth: true
                    text: row.record.name ?? ""
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.textBody
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                }
                Item {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/edit.svg")
                        color: Theme.appPrimaryColor
                        size: 20
                    }
                    MouseArea {
                        objectName: "businessTypeRename_edit_" + row.index
                        anchors.fill: parent
                        onClicked: root.ctrl.openRename(row.index)
                    }
                }
            }
            QORVDivider {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
    }
}
