import QtQuick
import Qorv.Shared

// "Kết ca": closes the shift it stands under.
QORVElevatedButton {
    id: root
    text: "shift_closeShift"
}
