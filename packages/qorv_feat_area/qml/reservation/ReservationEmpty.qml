import QtQuick
import Qorv.Core
import Qorv.Shared

// The empty reservation list: a busy-calendar icon and "no reservation" in grey, centred.
Item {
    id: root
    objectName: "reservationEmpty"
    implicitWidth: parent ? parent.width : 320
    implicitHeight: 120

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 32)
        spacing: 8
        QORVIcon {
            anchors.verticalCenter: parent.verticalCenter
            source: Qt.resolvedUrl("icons/event_busy.svg")
            color: Theme.textHint
            size: 28
        }
        Text {
            objectName: "reservationEmpty_text"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 32 - 36)
            wrapMode: Text.Wrap
            text: Tr.t("reservation_emptyReservation")
            color: Theme.textHint
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
