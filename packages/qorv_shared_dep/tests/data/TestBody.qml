import QtQuick

// A custom dialog body for the overlay tests.
Text {
    objectName: "testBody"
    property string shown
    text: shown
}
