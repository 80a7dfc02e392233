import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core

// A copy action of the log pages ("copy url", "copy json" …).
QQC2.Button {
    id: root
    font.capitalization: Font.MixedCase
    font.pixelSize: 13
    topInset: 2
    bottomInset: 2
    Material.background: Theme.surfaceAccent
    Material.foreground: "black"
    Material.elevation: 0
}
