import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The money and percent editor on an order discount: percent mode, the name and VAT lines, the keypad.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: OrderGallery.openMoneyEditor()
}
