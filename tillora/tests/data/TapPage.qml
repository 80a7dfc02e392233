import QtQuick
import QtQuick.Controls
import Tillora.App

// What a tap can land on: two fields, a button that takes no focus, a control made of a tap
// handler, a list with empty space under its rows, and empty space.
Window {
    id: root
    width: 400
    height: 600
    visible: true
    property int pressed: 0
    property int tapped: 0

    UnfocusTap {
        objectName: "unfocus"
        window: root
    }
    TextField { objectName: "field1"; x: 10; y: 10; width: 200; height: 40 }
    TextField { objectName: "field2"; x: 10; y: 60; width: 200; height: 40 }
    Button {
        objectName: "button"
        x: 10; y: 110; width: 120; height: 40
        text: "OK"
        focusPolicy: Qt.NoFocus
        onClicked: root.pressed++
    }
    Rectangle {
        objectName: "tapControl"
        x: 10; y: 160; width: 100; height: 40
        color: "gray"
        TapHandler { onTapped: root.tapped++ }
    }
    ListView {
        objectName: "list"
        x: 10; y: 220; width: 200; height: 200
        model: 2
        delegate: Rectangle { width: 200; height: 40; color: "lightblue" }
    }
}
