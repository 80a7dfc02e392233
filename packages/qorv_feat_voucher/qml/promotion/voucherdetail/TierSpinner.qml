import QtQuick
import QtQuick.Controls as QQC2

// The small spinner a tier card shows while the goods of an edited promotion load.
Item {
    height: 60
    QQC2.BusyIndicator {
        anchors.centerIn: parent
        width: 24
        height: 24
        padding: 0
        running: visible
    }
}
