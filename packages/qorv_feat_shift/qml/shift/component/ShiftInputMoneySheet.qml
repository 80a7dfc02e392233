import QtQuick
import Qorv.Shared
import Qorv.Shift

// The shift money sheet: its title is the action's, its body the money form. Shown through
// UiBus by ShiftInputMoneyMixin, which hands it its ShiftInputMoneyCtrl.
QORVBottomSheet {
    id: root
    objectName: "shiftInputMoneySheet"
    isMiniSize: true
    isFitContent: true
    contentPadding: 8

    ShiftInputMoneyPage {
        width: parent.width
        controller: root.controller
    }
}
