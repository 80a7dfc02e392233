import QtQuick
import Qorv.Shared

// The small filled button at the foot of a card in its full form (150 by 30).
QORVElevatedButton {
    id: root
    objectName: "homeChartButton"
    implicitWidth: 150
    implicitHeight: 30
    fontSize: 13
}
