import QtQuick
import Qorv.Core
import Qorv.Shared

// The title of an application bar (buildAppBarTitle): the translated text in at most 2 lines,
// shrinking to fit; centred only where the platform centres titles (Android), left-aligned on the
// desktop.
QORVText {
    id: root
    objectName: "appBarTitle"
    property bool textAlignCenter: Qt.platform.os === "android"
    maxLine: 2
    fontSize: 18
    fontWeight: Font.DemiBold
    horizontalAlignment: root.textAlignCenter ? Text.AlignHCenter : Text.AlignLeft
}
