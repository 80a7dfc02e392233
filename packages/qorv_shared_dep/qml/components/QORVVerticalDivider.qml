import QtQuick

// A vertical grey line 1 wide.
Rectangle {
    implicitWidth: 1
    implicitHeight: parent ? parent.height : 0
    color: "#E0E0E0"
}
