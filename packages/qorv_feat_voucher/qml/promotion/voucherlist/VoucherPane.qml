import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The right half of the tablet and desktop list, by the panel mode: the hint while nothing is
// selected, the promotion form (a new one, or the promotion being edited) with the form
// controller the list made for it, or the promotion's detail. Rebuilt on every change of the mode.
Item {
    id: root
    objectName: "voucherPane"
    required property VoucherListController controller

    readonly property string mode: root.controller.paneMode

    QORVListEmpty {
        objectName: "voucherPane_hint"
        anchors.centerIn: parent
        width: parent.width
        visible: root.mode === "hint"
        message: "promotion_selectDetail"
    }
    Loader {
        id: pane
        objectName: "voucherPane_page"
        anchors.fill: parent
        // A new page (with its own form controller) for every change of the mode, even for the
        // same promotion.
        property int serial: root.controller.paneSerial
        onSerialChanged: {
            active = false
            active = Qt.binding(() => root.mode !== "hint")
        }
        active: root.mode !== "hint"
        sourceComponent: root.mode === "detail" ? detailPane : formPane
    }
    Component {
        id: formPane
        Item {
            id: holder
            // The list makes the page's form controller, registered for the page's life.
            readonly property VoucherDetailController form: root.controller.paneController(holder)
            VoucherCreatePageW {
                anchors.fill: parent
                controller: holder.form
            }
        }
    }
    Component {
        id: detailPane
        Item {
            id: holder
            readonly property VoucherDetailController form: root.controller.paneController(holder)
            VoucherDetailPage {
                anchors.fill: parent
                controller: holder.form
            }
        }
    }
}
