import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One processing area of the bill: its name and, once its ticket is printed, a check. A printed
// area does not react to a tap.
Rectangle {
    id: root

    property string areaName
    property bool isPrinted: false

    signal tap()

    implicitHeight: row.implicitHeight + 32
    radius: 8
    color: "white"
    border.width: 1
    border.color: Theme.border

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.areaName
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium.size
            font.bold: true
            elide: Text.ElideRight
        }
        QORVIcon {
            objectName: root.objectName + "_check"
            visible: root.isPrinted
            source: Qt.resolvedUrl("icons/check_circle.svg")
            color: Theme.success
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        enabled: !root.isPrinted
        onClicked: root.tap()
    }
}
