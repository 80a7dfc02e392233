import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core

// A row with the translated title at the left and a rounded toggle at the right; moving it
// emits `toggled(on)` with the new value (the caller stores it; an absent value shows off).
Item {
    id: root
    objectName: "itemSwitch"
    property string title
    property var value: false
    property color activeColor: Theme.appPrimaryColor
    property color textColor: "black"
    property real fontSize: 14
    property int fontWeight: Font.Normal
    signal toggled(bool on)

    implicitWidth: parent ? parent.width : 360
    implicitHeight: 48

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        QORVText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            value: root.title
            color: root.textColor
            fontSize: root.fontSize
            fontWeight: root.fontWeight
        }
        QQC2.AbstractButton {
            id: toggle
            objectName: root.objectName + "_toggle"
            checkable: true
            checked: root.value === true
            implicitWidth: 51
            implicitHeight: 31
            onToggled: {
                const on = checked
                checked = Qt.binding(() => root.value === true)
                root.toggled(on)
            }
            background: Rectangle {
                radius: height / 2
                color: toggle.checked ? root.activeColor : Theme.switchTrack
                Behavior on color { ColorAnimation { duration: 120 } }
            }
            contentItem: Item {
                Rectangle {
                    width: 27
                    height: 27
                    radius: 13.5
                    y: 2
                    x: toggle.checked ? parent.width - width - 2 : 2
                    color: "white"
                    border.color: Theme.stateLayerStrong
                    Behavior on x { NumberAnimation { duration: 120 } }
                }
            }
        }
    }
}
