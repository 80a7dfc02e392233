import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One row of the bill detail's action menu: the icon in a round badge and the text, red for
// cancelling, a divider under it. Unlike the shared sheet row, a tap leaves the menu open: the
// action's own sheets and pop-ups open above it.
Item {
    id: root

    property url icon
    property string text
    property bool danger: false

    signal tap()

    implicitWidth: parent ? parent.width : 200
    implicitHeight: row.implicitHeight + 17

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -0.5
        spacing: 12
        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: root.danger ? Theme.error : Theme.appPrimaryColor
            QORVIcon {
                anchors.centerIn: parent
                source: root.icon
                color: "white"
                size: 20
            }
        }
        Text {
            objectName: root.objectName + "_text"
            Layout.fillWidth: true
            text: Tr.t(root.text)
            color: root.danger ? Theme.error : Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
    }
    QORVDivider {
        anchors.bottom: parent.bottom
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root))
                root.tap()
        }
    }
}
