import QtQuick
import Qorv.Core

// A white ticket card with a shadow (buildDolDurma): notches of 20 in the side edges, their lower
// end `position` above the bottom (the middle when not given). Children are drawn on the card.
DolDurmaClipper {
    objectName: "orderTicketCard"
    property real position: -1
    notchDiameter: 20
    notchBottomOffset: position
    color: "white"
    shadowColor: Theme.shadowSoft
}
