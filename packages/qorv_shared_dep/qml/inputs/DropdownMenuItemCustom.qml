import QtQml

// One choice of the store's drop-down: the value it stands for and the text it shows.
QtObject {
    property var value
    property string text
}
