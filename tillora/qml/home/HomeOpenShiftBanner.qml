import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Shift
import Tillora.App

// "Bạn chưa vào ca, vào ca ngay!" with the open-shift button, while a shift can be opened; a tap
// anywhere on it opens the money sheet in open mode.
QORVContainerBorder {
    id: root
    objectName: "homeOpenShiftBanner"
    required property HomeCtrl controller

    visible: root.controller.showOpenShiftBanner
    implicitHeight: visible ? 52 : 0
    color: Theme.bannerSurface
    isNoBorder: true
    tappable: true
    guarded: true
    onTap: root.controller.tapOpenShift()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 10
        spacing: 8
        Text {
            Layout.fillWidth: true
            text: Tr.t("shift_openShiftNow")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        OpenShiftButton {}
    }
}
