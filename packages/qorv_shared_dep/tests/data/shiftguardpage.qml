import QtQuick
import QtQuick.Controls
import Qorv.Shared

// A text field in the key guard, on a page that counts the key events reaching it.
Window {
    width: 300
    height: 100
    visible: true
    property int pageKeys: 0
    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => { pageKeys++ }
        Keys.onReleased: (event) => { pageKeys++ }
        ShiftRightFixer {
            focus: true
            TextField { objectName: "field"; focus: true; width: 200 }
        }
    }
}
