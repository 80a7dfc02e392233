import QtQuick

// A marker around a part of a page: no drop-down below it draws its underline.
Item {
    readonly property bool hidesDropdownUnderline: true

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
}
