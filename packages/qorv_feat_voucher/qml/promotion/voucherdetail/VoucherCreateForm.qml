import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The promotion form as one scrolling list in a card: the head (code, name, status, kind and its
// option), one card per tier of the chosen kind, the time conditions; under the list the button
// bar: on a tablet or desktop "Huỷ bỏ" (empties the form and shows the list's hint), always the
// save button ("Thêm mới khuyến mại" or "Cập nhật"). The save's order of checks, the permission
// guard and the request are the controller's; a press while a save runs does nothing.
QORVCardBase {
    id: root
    objectName: "voucherCreateForm"

    required property VoucherDetailController form
    property bool wide: false

    getShadow: false
    colorBorder: Theme.border

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        ListView {
            id: list
            objectName: "voucherCreateForm_list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: root.form.tiers
            header: Item {
                width: list.width
                height: head.implicitHeight + 12
                VoucherHeaderForm {
                    id: head
                    width: parent.width
                    form: root.form
                }
            }
            // Each tier's card by the kind, loaded by its file (the card follows its row's values).
            delegate: Loader {
                id: slot
                required property int index
                required property var model
                width: list.width
                readonly property int kind: root.form.promotionType
                readonly property string card: root.form.isLoading ? "TierSpinner.qml"
                                             : slot.kind === 100 ? "Type100Card.qml"
                                             : slot.kind === 102 ? "Type102Card.qml"
                                             : slot.kind === 200 ? "Type200Card.qml" : ""
                function load() {
                    if (slot.card === "")
                        slot.source = ""
                    else if (slot.card === "TierSpinner.qml")
                        slot.setSource(slot.card, {})
                    else
                        slot.setSource(slot.card, { form: root.form, tierIndex: slot.index, tier: slot.model })
                }
                onCardChanged: slot.load()
                onIndexChanged: if (slot.item && slot.item.tierIndex !== undefined) slot.item.tierIndex = slot.index
                Component.onCompleted: slot.load()
            }
            footer: Item {
                width: list.width
                height: times.implicitHeight + 12
                TimeConditionSections {
                    id: times
                    y: 12
                    width: parent.width
                    form: root.form
                }
            }
        }
        QORVBackConfirmButton {
            objectName: "voucherCreateForm_buttons"
            Layout.fillWidth: true
            isShowSkip: root.wide
            skipText: "promotion_cancel"
            skipCloses: false
            applyText: root.form.saveButtonText
            onSkip: root.form.cancel()
            onApply: {
                if (!root.form.isSaving)
                    root.form.save()
            }
        }
    }
}
