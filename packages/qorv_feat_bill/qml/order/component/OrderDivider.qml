import QtQuick
import Qorv.Core

// A divider of the order panel in the panel colour (buildDivider), 5 thick unless told.
Rectangle {
    objectName: "orderDivider"
    property real thickness: 5
    implicitWidth: parent ? parent.width : 0
    implicitHeight: thickness
    color: Theme.orderPanel
}
