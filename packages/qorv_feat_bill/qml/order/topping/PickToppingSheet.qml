import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The topping picker in a sheet without a title bar (the tablet and desktop layout, and a phone
// over the topping lines): its opener hands the controller over and gets the picker's result.
QORVBottomSheet {
    id: root
    objectName: "pickToppingSheet"
    property PickToppingCtrl ctrl: null

    noAppBar: true
    closeButton: null
    boxPadding: 0
    Component.onCompleted: root.ctrl = root.controller

    Loader {
        objectName: "pickToppingSheet_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: AdaptivePage {
            phone: Component {
                PickToppingContent {
                    controller: root.ctrl
                    wide: false
                }
            }
            wide: Component {
                PickToppingContent {
                    controller: root.ctrl
                    wide: true
                }
            }
        }
    }
}
