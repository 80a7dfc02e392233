import QtQuick
import Qorv.Setting

// The version history read from the stand-in's copy of the store page.
HistoryVersionPage {
    anchors.fill: parent
}
