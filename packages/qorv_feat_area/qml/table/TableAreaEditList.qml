pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The area picker's edit list, in a sheet titled "Chỉnh sửa": every area (not the all entry) with
// a pencil that opens its form; it follows the areas as reloads change them.
QORVBottomSheet {
    id: root
    objectName: "tableAreaEditList"
    isMiniSize: true

    ListView {
        objectName: "tableAreaEditList_list"
        anchors.fill: parent
        clip: true
        model: root.controller ? root.controller.areas : []
        delegate: Column {
            id: row
            required property var record
            required property int rowIndex
            width: ListView.view.width
            visible: row.rowIndex > 0
            height: row.rowIndex > 0 ? implicitHeight : 0
            RowLayout {
                width: parent.width
                height: 48
                spacing: 8
                QORVIcon {
                    source: root.controller.isGasBusiness ? Qt.resolvedUrl("icons/fuel.svg") : Qt.resolvedUrl("icons/area.svg")
                    color: Theme.appPrimaryColor
                    size: 20
                }
                Text {
                    Layout.fillWidth: true
                    text: row.record.name
                    elide: Text.ElideRight
                    color: Theme.textHeading
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Item {
                    objectName: "tableAreaEdit_" + row.rowIndex
                    implicitWidth: 36
                    implicitHeight: 36
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/edit.svg")
                        color: Theme.appPrimaryColor
                        size: 18
                    }
                    MouseArea {
                        objectName: "tableAreaEdit_" + row.rowIndex + "_tap"
                        anchors.fill: parent
                        onClicked: root.controller.openAreaForm(row.record.id)
                    }
                }
            }
            QORVDivider {
                width: parent.width
            }
        }
    }
}
