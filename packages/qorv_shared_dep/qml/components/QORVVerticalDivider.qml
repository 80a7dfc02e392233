import QtQuick
import Qorv.Core

// A vertical grey line 1 wide.
Rectangle {
    implicitWidth: 1
    implicitHeight: parent ? parent.height : 0
    color: Theme.divider
}
