import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The add tile after an area's tables: a new table (hose) in that area.
Rectangle {
    id: root
    property bool gas: false
    signal tap()
    implicitHeight: 118
    radius: 8
    color: "white"
    border.color: Theme.borderLightPrimary

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 6
        QORVIcon {
            Layout.alignment: Qt.AlignHCenter
            source: Qt.resolvedUrl("icons/add_circle.svg")
            color: Theme.appPrimaryColor
            size: 36
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t(root.gas ? "table_addHose" : "table_addTable")
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.appPrimaryColor
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
