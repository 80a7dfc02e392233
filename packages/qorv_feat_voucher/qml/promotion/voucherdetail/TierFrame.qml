import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The frame of one tier card: a bordered card without shadow, the close button at the top right
// (while there are two tiers or more), the card's fields, and on the last card the add button
// ("Thêm mới giá trị"), which first checks the card's required fields (`validate`) and then asks
// the controller for one more tier.
QORVCardBase {
    id: root

    required property VoucherDetailController form
    required property int tierIndex
    property bool showClose: false
    property bool showAdd: false
    // The card's own check of its required fields (each shows its message); true when they pass.
    property var validate: null
    default property alias fields: body.data

    getShadow: false
    colorBorder: Theme.border
    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 12

        QORVIconButton {
            objectName: root.objectName + "_close"
            Layout.alignment: Qt.AlignRight
            visible: root.showClose
            glyph: "close"
            color: Theme.textHint
            onTap: root.form.removeTier(root.tierIndex)
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 12
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.showAdd
            QORVElevatedButton {
                objectName: root.objectName + "_add"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                text: "promotion_createNewValue"
                icon: Qt.resolvedUrl("icons/add.svg")
                color: Theme.appPrimaryColor
                radius: 4
                onPressed: {
                    if (typeof root.validate === "function" && !root.validate())
                        return
                    root.form.addTier()
                }
            }
            // Tablet and desktop: a fifth of the screen stays free at the button's right.
            Item {
                visible: AppConfig.isTabletDevice
                Layout.preferredWidth: (root.Window.window ? root.Window.window.width : root.width) / 5
            }
        }
    }
}
