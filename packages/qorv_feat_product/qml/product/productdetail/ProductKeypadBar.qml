pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The form's save bar as a phone shows it above the keypad: the same buttons, run through the
// page's bar (its checks, its actions, its tap guards). Its buttons take no focus, so the field
// keeps the keypad until the save takes the focus away.
Rectangle {
    id: root
    objectName: "productDetail_keypadBar"
    required property ProductDetailBottomBar bar

    width: parent ? parent.width : 390
    implicitHeight: 68
    color: "white"

    component BarButton: Rectangle {
        id: button
        property string label
        property var actionKey
        signal pressed()

        radius: 8
        color: tap.pressed ? Qt.darker(Theme.appPrimaryColor, 1.12) : Theme.appPrimaryColor
        Text {
            objectName: button.objectName + "_label"
            anchors.centerIn: parent
            text: Tr.t(button.label)
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Medium
        }
        MouseArea {
            id: tap
            objectName: button.objectName + "_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept(button.actionKey))
                    button.pressed()
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        BarButton {
            objectName: "productDetail_keypadAddMore"
            visible: root.bar.controller.isCreate
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            label: "productDetail_addMore"
            actionKey: root.bar
            onPressed: root.bar.addMore()
        }
        BarButton {
            objectName: "productDetail_keypadSave"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            label: "productDetail_save"
            actionKey: root.bar.controller
            onPressed: root.bar.save()
        }
    }
}
