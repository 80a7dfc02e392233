pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// The keypad of a page, put at its bottom by the page: while a keypad-edited field has the focus
// (and the system keyboard takes no room) it shows the keypad for that field in place of the
// system keyboard. Fields attach themselves when they take the focus. Done takes the focus from
// the field, which closes the keypad.
Item {
    id: root

    // A bar shown above the keys.
    property Component buttonBar: null
    // The keypad logic of the field it edits, and that field while one is attached.
    property NumericKeyboard keyboard: null
    property Item field: null

    readonly property bool shown: root.keyboard !== null && root.field !== null && root.field.activeFocus
                                  && Qt.inputMethod.keyboardRectangle.height === 0

    function attach(keyboard, field) {
        root.keyboard = keyboard
        root.field = field
    }
    // The last keypad stays bound (hidden), so the panel never sees a missing keypad.
    function detach(field) {
        if (root.field === field)
            root.field = null
    }

    implicitWidth: 360
    implicitHeight: root.shown ? slot.implicitHeight : 0
    visible: root.shown

    Component {
        id: panel
        NumericKeyboardPanel {
            objectName: "keypadPanel"
            width: root.width
            keyboard: root.keyboard
            buttonBar: root.buttonBar
        }
    }

    ComponentSlot {
        id: slot
        anchors.fill: parent
        sourceComponent: root.keyboard ? panel : null
    }

    Connections {
        target: root.keyboard
        function onFocusReleased() {
            if (root.field)
                root.field.focus = false
        }
    }
}
