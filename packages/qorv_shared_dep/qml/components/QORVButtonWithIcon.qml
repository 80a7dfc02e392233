import QtQuick
import QtQuick.Layouts
import Qorv.Core

// A full-width filled button with an icon and the translated title; tap guarded.
Item {
    id: root
    objectName: "buttonWithIcon"
    property url icon
    property string title
    property color titleColor: "white"
    property real fontSize: 14
    property int fontWeight: Font.Medium
    property color iconColor: "white"
    property int iconSize: 20
    property color buttonColor: Theme.appPrimaryColor
    property color borderColor: Theme.appPrimaryColor
    property bool visibilityBorder: false
    property real padding: 8
    property var actionKey: root
    signal tap()

    implicitWidth: parent ? parent.width : 200
    implicitHeight: 50

    QORVContainerBorder {
        anchors.fill: parent
        anchors.margins: root.padding
        color: root.buttonColor
        borderColor: root.borderColor
        isNoBorder: root.visibilityBorder
        tappable: true
        guarded: true
        actionKey: root.actionKey
        onTap: root.tap()
        RowLayout {
            anchors.centerIn: parent
            spacing: 0
            QORVIcon {
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                visible: root.icon.toString().length > 0
                source: root.icon
                color: root.iconColor
                size: root.iconSize
            }
            Text {
                visible: root.title.length > 0
                text: Tr.t(root.title)
                color: root.titleColor
                font.family: Theme.fontFamily
                font.pixelSize: root.fontSize
                font.weight: root.fontWeight
            }
        }
    }
}
