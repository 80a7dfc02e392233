pragma Singleton
import QtQuick
import Qorv.Core

// Sizes of the account screens: design sizes scaled to the window, one value for Windows-class
// desktops and one for other devices (the logo also has one for tablets and one for phones).
QtObject {
    readonly property bool win: AppConfig.isWinDevice
    readonly property real logoHeight: win ? 96 : (AppConfig.isTabletDevice ? 84 : 72)
    readonly property real logoSpace: win ? 24 : 16
    readonly property real panelWidth: win ? 460 : 420
    readonly property real panelMaxHeight: win ? 700 : 640
    readonly property real stripWidth: win ? 14 : 10
    readonly property real dotsSize: win ? 200 : 150
    readonly property real illustrationWidth: 420
    readonly property real fieldSpacing: 12
}
