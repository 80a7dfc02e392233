pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.impl as QQC2Impl
import Qorv.Core
import Qorv.Shared

// The application's own keypad for money, quantity and percentage fields: a row of suggested
// amounts, the digits, "000", backspace, "CE" and done. Every key goes to the keypad's logic,
// which checks and formats it and keeps the field's text well formed. Its keys never take the
// focus, so the edited field keeps it.
Rectangle {
    id: root

    required property NumericKeyboard keyboard
    // A bar shown above the keys.
    property Component buttonBar: null

    readonly property color primary: Theme.appPrimaryColor
    readonly property real rowHeight: (root.height - bar.height) / 5

    color: "white"
    implicitWidth: 360
    implicitHeight: root.keyboard.preferredHeight

    Binding {
        target: root.keyboard
        property: "hasButtonBar"
        value: root.buttonBar !== null
    }

    // Taps on the panel between the keys do nothing (and reach nothing below it).
    MouseArea {
        anchors.fill: parent
        objectName: "keypadPanelBackground"
    }

    component Key: QQC2.AbstractButton {
        id: key
        property url iconSource: ""
        property bool accent: false
        property color primary: Theme.appPrimaryColor
        // Keys fill the cells of the grid they sit in, with a small gap around each.
        width: parent ? parent.keyWidth : 0
        height: parent ? parent.keyHeight : 0
        focusPolicy: Qt.NoFocus
        padding: 3
        topInset: 3
        bottomInset: 3
        leftInset: 3
        rightInset: 3
        contentItem: Item {
            QQC2.Label {
                anchors.fill: parent
                anchors.margins: 4
                visible: key.iconSource.toString() === ""
                text: key.text
                color: key.accent ? "white" : Theme.textPrimary
                font.pixelSize: 20
                font.weight: Font.Light
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            QQC2Impl.IconImage {
                anchors.centerIn: parent
                visible: key.iconSource.toString() !== ""
                source: key.iconSource
                sourceSize: Qt.size(24, 24)
                color: "white"
            }
        }
        background: Rectangle {
            radius: 4
            color: key.accent ? (key.down ? Qt.darker(key.primary, 1.2) : key.primary)
                              : (key.down ? Theme.keyTintPressed : Theme.keyTint)
        }
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4

        ComponentSlot {
            id: bar
            width: parent.width
            height: bar.item ? bar.implicitHeight : 0
            sourceComponent: root.buttonBar
        }

        // The suggested amounts share the row's width.
        Item {
            id: suggestions
            width: parent.width
            height: root.rowHeight
            Repeater {
                model: root.keyboard.suggestionTexts
                delegate: QQC2.AbstractButton {
                    id: suggestion
                    required property string modelData
                    required property int index
                    objectName: "keypadSuggestion_" + suggestion.index
                    width: suggestions.width / Math.max(1, root.keyboard.suggestionTexts.length)
                    x: suggestion.index * suggestion.width
                    height: 40
                    y: (suggestions.height - height) / 2
                    focusPolicy: Qt.NoFocus
                    text: suggestion.modelData
                    contentItem: QQC2.Label {
                        text: suggestion.text
                        color: root.primary
                        font.pixelSize: 16
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 4
                        color: suggestion.down ? Theme.suggestionPressed : "transparent"
                    }
                    onClicked: root.keyboard.pickSuggestion(suggestion.index)
                }
            }
        }

        Grid {
            id: keys
            width: parent.width
            columns: 4
            rowSpacing: 0
            columnSpacing: 0
            readonly property real keyWidth: keys.width / 4
            readonly property real keyHeight: root.rowHeight

            Key { objectName: "keypadKey_1"; text: "1"; onClicked: root.keyboard.insertText("1") }
            Key { objectName: "keypadKey_2"; text: "2"; onClicked: root.keyboard.insertText("2") }
            Key { objectName: "keypadKey_3"; text: "3"; onClicked: root.keyboard.insertText("3") }
            Key {
                // "." with percentages, otherwise a blank key (its text is empty).
                objectName: root.keyboard.isPercent ? "keypadKey_." : "keypadBlank_2"
                text: root.keyboard.isPercent ? "." : ""
                onClicked: root.keyboard.insertText(root.keyboard.isPercent ? "." : "")
            }
            Key { objectName: "keypadKey_4"; text: "4"; onClicked: root.keyboard.insertText("4") }
            Key { objectName: "keypadKey_5"; text: "5"; onClicked: root.keyboard.insertText("5") }
            Key { objectName: "keypadKey_6"; text: "6"; onClicked: root.keyboard.insertText("6") }
            Key { objectName: "keypadBlank_3"; text: ""; onClicked: root.keyboard.insertText("") }
            Key { objectName: "keypadKey_7"; text: "7"; onClicked: root.keyboard.insertText("7") }
            Key { objectName: "keypadKey_8"; text: "8"; onClicked: root.keyboard.insertText("8") }
            Key { objectName: "keypadKey_9"; text: "9"; onClicked: root.keyboard.insertText("9") }
            Key {
                objectName: "keypadBackspace"
                accent: true
                iconSource: "icons/backspace.svg"
                onClicked: root.keyboard.backspace()
            }
            Key { objectName: "keypadKey_000"; text: "000"; onClicked: root.keyboard.insertText("000") }
            Key { objectName: "keypadKey_0"; text: "0"; onClicked: root.keyboard.insertText("0") }
            Key { objectName: "keypadClear"; accent: true; text: "CE"; onClicked: root.keyboard.clearEntry() }
            Key {
                objectName: "keypadDone"
                accent: true
                iconSource: "icons/check.svg"
                onClicked: root.keyboard.done()
            }
        }
    }
}
