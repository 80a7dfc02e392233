pragma Singleton
import QtQuick

// The two text styles of the log viewer: black text of size 14, and the same in bold.
QtObject {
    readonly property int defTextSize: 14
    readonly property color defTextColor: "black"
    readonly property font defText: Qt.font({ pixelSize: 14 })
    readonly property font defTextBold: Qt.font({ pixelSize: 14, bold: true })
}
