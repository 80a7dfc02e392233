import QtQuick
import Qorv.Core

// What a page or a list shows instead of its data when the data did not load: the message (a
// translation key) and a retry button, centred; `retrying` shows the button's spinner.
Item {
    id: root
    objectName: "loadFailed"
    property string message: "label_loadFailed"
    property bool retrying: false
    signal retry()

    implicitWidth: parent ? parent.width : 320
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        spacing: 16
        Text {
            objectName: root.objectName + "_message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t(root.message)
            color: Theme.bodyLarge.color
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        QORVElevatedButton {
            objectName: root.objectName + "_retry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(160, implicitWidth)
            text: "label_tryAgain"
            color: Theme.appPrimaryColor
            isLoading: root.retrying
            onPressed: root.retry()
        }
    }
}
