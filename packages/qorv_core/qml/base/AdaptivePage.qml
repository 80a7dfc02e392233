import QtQuick
import Qorv.Core

// The root of every XxxPage.qml that has a phone and a wide layout: shows `wide` on a tablet or
// desktop window and `phone` otherwise, as AppConfig.isTabletDevice rules, and swaps them when the
// window crosses the breakpoint. The page file declares both as Components bound to its
// controller, so the two layouts share it:
//     AdaptivePage {
//         id: root
//         objectName: "xxxPage"
//         required property XxxCtrl controller
//         property var routeEntry: null
//         phone: Component { XxxPageM { controller: root.controller } }
//         wide: Component { XxxPageW { controller: root.controller } }
//     }
// The page file must not use the bound-component pragma: on Qt 6.4 a Loader cannot make the
// components of such a file (and the navigation stack creates pages in a context of their own).
// A focus scope, so the focus the page gets goes on into the layout (its back key, its fields).
FocusScope {
    id: root

    property Component phone: null
    property Component wide: null
    // The layout shown, once made.
    readonly property Item layout: loader.item

    Loader {
        id: loader
        objectName: root.objectName + "_layout"
        anchors.fill: parent
        focus: true
        sourceComponent: AppConfig.isTabletDevice ? root.wide : root.phone
    }
}
