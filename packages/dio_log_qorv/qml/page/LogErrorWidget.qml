import QtQuick
import QtQuick.Controls as QQC2
import Qorv.DioLog

// The failure tab: the recorded failure's text, or "no error".
Item {
    id: root
    objectName: "logError"
    required property LogDetailCtrl controller

    TextEdit {
        objectName: "logError_text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 32)
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignHCenter
        text: root.controller.errorText
        font: Style.defText
        color: Style.defTextColor
    }
}
