pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Account

// The one-time code input: `length` boxes of 50 by 50 that take one digit each (anything else is
// dropped), filled in order; filling the last box reports `completed`. Enter with too few digits
// shows the wrong-code message. Each box is named "pinBox<index>".
Column {
    id: root
    property int length: 6
    // The code shown (the caller's value); edits come back through `edited`.
    property string text
    readonly property string error: pinState.error

    signal edited(string code)
    signal completed(string code)

    function focusBox(index: int) {
        const box = boxes.itemAt(Math.max(0, Math.min(index, root.length - 1)))
        if (box)
            box.forceActiveFocus()
    }

    spacing: 6
    onTextChanged: pinState.text = root.text
    Component.onCompleted: pinState.text = root.text

    PinCodeState {
        id: pinState
        length: root.length
        onEdited: (code) => root.edited(code)
        onCompleted: (code) => root.completed(code)
    }

    Row {
        spacing: 8
        Repeater {
            id: boxes
            model: root.length
            Rectangle {
                id: box
                required property int index
                objectName: "pinBox" + index
                width: 50
                height: 50
                radius: 8
                color: "white"
                border.width: activeFocus ? 2 : 1
                border.color: pinState.error !== "" ? Theme.error : (activeFocus ? Theme.appPrimaryColor : Theme.border)
                activeFocusOnTab: true

                Text {
                    anchors.centerIn: parent
                    text: pinState.text.length > box.index ? pinState.text[box.index] : ""
                    color: Theme.textHeading
                    font.family: Theme.fontFamily
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.focusBox(Math.min(box.index, pinState.text.length))
                }
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Backspace) {
                        root.focusBox(pinState.backspace(box.index))
                        event.accepted = true
                    } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        pinState.submit()
                        event.accepted = true
                    } else if (event.text.length > 0) {
                        root.focusBox(pinState.input(box.index, event.text))
                        event.accepted = true
                    }
                }
            }
        }
    }
    Text {
        objectName: "pinError"
        visible: pinState.error !== ""
        text: Tr.t(pinState.error)
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
