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
            delegate: Loader {
                id: slot
                required property int index
                required property var model
                width: list.width
                readonly property int kind: root.form.promotionType
                sourceComponent: root.form.isLoading ? spinner
                               : slot.kind === 100 ? card100
                               : slot.kind === 102 ? card102
                               : slot.kind === 200 ? card200 : null
                Component {
                    id: card100
                    Type100Card {
                        form: root.form
                        tierIndex: slot.index
                        tier: slot.model
                    }
                }
                Component {
                    id: card102
                    Type102Card {
                        form: root.form
                        tierIndex: slot.index
                        tier: slot.model
                    }
                }
                Component {
                    id: card200
                    Type200Card {
                        form: root.form
                        tierIndex: slot.index
                        tier: slot.model
                    }
                }
                Component {
                    id: spinner
                    Item {
                        height: 60
                        TierSpinner {
                            anchors.centerIn: parent
                        }
                    }
                }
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
