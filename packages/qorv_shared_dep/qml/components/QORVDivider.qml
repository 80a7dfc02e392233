import QtQuick
import Qorv.Core

// A full-width divider, 1 thick, in the card colour's grey.
Rectangle {
    id: root
    implicitHeight: 1
    implicitWidth: parent ? parent.width : 0
    color: Theme.divider
}
