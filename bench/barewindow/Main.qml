import QtQuick.Controls
import QtQuick.Controls.Material

// Nothing but the window, at the application's size, in the Material style.
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    title: "Bare window"
    Material.theme: Material.Light
}
