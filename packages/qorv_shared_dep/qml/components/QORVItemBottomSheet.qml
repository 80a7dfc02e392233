import QtQuick
import QtQuick.Layouts
import Qorv.Core

// One action row of an action sheet: a round badge with a white icon, then the translated text.
// A tap (through the tap guard) first closes the sheet it stands in, then runs `tap`, so a sheet
// the action opens takes this sheet's place instead of stacking on it.
Item {
    id: root
    objectName: "itemBottomSheet"
    property url icon
    property string text
    property color color: Theme.appPrimaryColor
    property var actionKey: root

    signal tap()

    implicitWidth: parent ? parent.width : 200
    implicitHeight: row.implicitHeight + 16

    function closeEnclosingSheet() {
        for (let p = root.parent; p; p = p.parent) {
            if (p.objectName === "bottomSheet" && typeof p.close === "function") {
                p.close(undefined)
                return
            }
        }
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: root.color
            QORVIcon {
                anchors.centerIn: parent
                source: root.icon
                color: "white"
                size: 20
            }
        }
        Text {
            Layout.fillWidth: true
            text: Tr.t(root.text)
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (!TapGuard.accept(root.actionKey))
                return
            root.closeEnclosingSheet()
            root.tap()
        }
    }
}
