import QtQuick
import Qorv.Core

// The period button: one right-aligned blue text, the shared period's display name once a period
// other than today is chosen, "HÔM NAY" otherwise. A tap opens the period sheet.
Item {
    id: root
    objectName: "chartFilterBtn"

    property var controller: null
    readonly property string label: root.controller && root.controller.isFilter ? root.controller.displayName
                                                                                : Tr.t("home_today").toUpperCase()

    implicitWidth: text.implicitWidth
    implicitHeight: 32

    Text {
        id: text
        objectName: root.objectName + "_text"
        anchors.fill: parent
        text: root.label
        color: Theme.appPrimaryColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.bold: true
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        elide: Text.ElideRight
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        enabled: root.controller !== null
        onClicked: root.controller.filterDateTime()
    }
}
