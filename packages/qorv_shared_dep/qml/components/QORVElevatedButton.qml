pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core

// The filled main button. A press goes through the tap guard (a second press on the same action
// within 2 s is dropped); while `isLoading` a spinner shows and presses do nothing.
Item {
    id: root
    objectName: "elevatedButton"

    property string text
    property color color: Theme.buttonColor
    property bool isLoading: false
    property real radius: 8
    property color textColor: "white"
    property int alignment: Qt.AlignCenter
    property real fontSize: 16
    property int fontWeight: Font.Medium
    property url icon
    property color iconColor: textColor
    property int iconSize: 20
    property bool isIconAfter: false
    property bool isBorder: false
    property color borderColor: Theme.appPrimaryColor
    property int maxLine: 1
    // What the tap guard knows the action by: the button itself unless the caller names it.
    property var actionKey: root

    signal pressed()

    implicitWidth: Math.max(64, row.implicitWidth + 32)
    implicitHeight: 40

    function press() {
        if (root.isLoading)
            return
        if (TapGuard.accept(root.actionKey))
            root.pressed()
    }

    QQC2.Button {
        id: button
        objectName: root.objectName + "_button"
        anchors.fill: parent
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        padding: root.isBorder ? 0 : 8
        flat: root.isBorder
        background: Item {
            // The raised look: a soft edge under the fill (the bordered style lies flat).
            Rectangle {
                visible: !root.isBorder
                anchors.fill: parent
                anchors.topMargin: 1
                anchors.bottomMargin: -1
                radius: root.radius
                color: Theme.shadowRaised
            }
            Rectangle {
                anchors.fill: parent
                radius: root.isBorder ? 8 : root.radius
                color: root.isBorder || !button.down ? root.color : Qt.darker(root.color, 1.12)
                border.width: root.isBorder ? 1 : 0
                border.color: root.borderColor
            }
        }
        contentItem: Item {
            implicitWidth: row.implicitWidth
            implicitHeight: row.implicitHeight
            RowLayout {
                id: row
                spacing: 8
                width: Math.min(implicitWidth, parent.width)
                height: parent.height
                x: root.alignment & Qt.AlignLeft ? 0 : root.alignment & Qt.AlignRight ? parent.width - width
                                                                                    : (parent.width - width) / 2
                QORVIcon {
                    visible: root.icon.toString().length > 0 && !root.isIconAfter
                    source: root.icon
                    color: root.iconColor
                    size: root.iconSize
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
                QORVIcon {
                    visible: root.icon.toString().length > 0 && root.isIconAfter
                    source: root.icon
                    color: root.iconColor
                    size: root.iconSize
                }
            }
        }
        onClicked: root.press()
    }

    QQC2.BusyIndicator {
        objectName: root.objectName + "_spinner"
        visible: root.isLoading
        running: visible
        width: 20
        height: 20
        padding: 0
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        Material.accent: Theme.errorSoft
    }
}
