import QtQuick
import Qorv.Core

// A blue text button of the editor's rows, behind the two-second tap guard.
Item {
    id: root
    objectName: "invoiceEditTextButton"
    property string text
    signal tap()

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 36

    Text {
        id: label
        objectName: root.objectName + "_text"
        anchors.centerIn: parent
        text: Tr.t(root.text)
        color: Theme.appPrimaryColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Medium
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
