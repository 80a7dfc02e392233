import QtQuick
import QtQuick.Layouts

// The bordered button: a bordered box holding the optional icon and the translated text; a tap
// runs `tap` through the tap guard.
QORVContainerBorder {
    id: root
    objectName: "buttonBorder"
    property string text
    property color textColor: "black"
    property int maxLine: 1
    property url icon
    property color iconColor: textColor
    property int fontWeight: Font.DemiBold
    property real fontSize: 14

    implicitWidth: Math.max(64, row.implicitWidth + 24)
    implicitHeight: 40
    color: "white"
    tappable: true
    guarded: true

    RowLayout {
        id: row
        anchors.centerIn: parent
        // Rounded up: the layout snaps to whole pixels, and a label a fraction too narrow wraps.
        width: Math.min(Math.ceil(implicitWidth) + 1, parent.width - 8)
        spacing: 6
        QORVIcon {
            visible: root.icon.toString().length > 0
            source: root.icon
            color: root.iconColor
            size: 20
        }
        QORVText {
            objectName: root.objectName + "_label"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            value: root.text
            color: root.textColor
            fontSize: root.fontSize
            fontWeight: root.fontWeight
            maxLine: root.maxLine
        }
    }
}
