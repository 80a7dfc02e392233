import QtQuick
import Qorv.Core

// The state of a shift: "Đang diễn ra" in amber while it runs, "Kết thúc" in grey once it ended
// (shown as written).
Rectangle {
    id: root
    property bool finished: false
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: root.finished ? Theme.surfaceMuted : Theme.warningSurface

    Text {
        id: label
        objectName: root.objectName + "_text"
        anchors.centerIn: parent
        text: root.finished ? "Kết thúc" : "Đang diễn ra"
        color: root.finished ? Theme.textMuted : Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.bold: true
    }
}
