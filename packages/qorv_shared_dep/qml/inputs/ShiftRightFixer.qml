import QtQuick
import Qorv.Shared

// The key guard around every shared text input: the right Shift key stops here, every other key
// event passes on. It is its own focus scope and never takes the focus itself.
FocusScope {
    id: root
    activeFocusOnTab: false
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    Keys.onPressed: (event) => { event.accepted = InputFormatter.isRightShift(event.key, event.nativeScanCode) }
    Keys.onReleased: (event) => { event.accepted = InputFormatter.isRightShift(event.key, event.nativeScanCode) }
}
