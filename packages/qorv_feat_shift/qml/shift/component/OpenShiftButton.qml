import QtQuick
import Qorv.Core
import Qorv.Shared

// The small blue "Vào ca" box with its icon (the home banner's and the shift list's).
Rectangle {
    id: root
    objectName: "openShiftButton"
    implicitWidth: row.implicitWidth + 16
    implicitHeight: 32
    radius: 6
    color: Theme.appPrimaryColor
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        QORVIcon {
            anchors.verticalCenter: parent.verticalCenter
            source: QORVAssets.url("packages/qorv_assets/icons/icon_svg/ic_open_shift.svg")
            color: "white"
            size: 16
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("shift_openShift")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.bold: true
        }
    }
}
