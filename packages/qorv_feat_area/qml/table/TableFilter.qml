pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The area picker, shown in a sheet: the areas (not the all entry) as a grid of buttons, the one
// highlighted being the controller's filter area; apply closes with its position in the areas
// (the controller decides, and may close without a result), skip and back without one.
QORVBottomSheet {
    id: root
    objectName: "tableFilter"
    property bool isFromTableForm: false
    readonly property bool gas: root.controller ? root.controller.isGasBusiness : false
    noAppBar: true
    isMiniSize: true
    miniSizeHeight: root.height / 2.05
    boxPadding: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        AreaPickerAppBar {
            objectName: "tableFilter_appBar"
            Layout.fillWidth: true
            title: root.gas ? "table_shaft" : "table_area"
            onBack: root.close(undefined)

            Item {
                objectName: "tableFilter_edit"
                implicitWidth: editRow.implicitWidth + 8
                implicitHeight: 40
                Row {
                    id: editRow
                    anchors.centerIn: parent
                    spacing: 4
                    QORVIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("icons/edit.svg")
                        color: Theme.appPrimaryColor
                        size: 18
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("table_edit")
                        color: Theme.appPrimaryColor
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }
                MouseArea {
                    objectName: "tableFilter_edit_tap"
                    anchors.fill: parent
                    onClicked: root.controller.openAreaEditList()
                }
            }
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            contentHeight: grid.implicitHeight
            clip: true
            // Three to a row, 5 apart; the hidden all entry takes no place.
            Flow {
                id: grid
                width: parent.width
                spacing: 5
                Repeater {
                    model: root.controller ? root.controller.areas : []
                    delegate: QORVFilterButton {
                        required property var record
                        required property int rowIndex
                        objectName: "tableFilterArea_" + rowIndex
                        // The grid never shows the all entry.
                        visible: rowIndex > 0
                        width: (grid.width - 2 * grid.spacing) / 3
                        height: 50
                        text: record.name
                        isSelected: record.id === root.controller.filterAreaId
                        onTap: root.controller.filterAreaId = record.id
                    }
                }
            }
        }
        QORVBackConfirmButton {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            skipCloses: false
            onSkip: root.close(undefined)
            onApply: {
                const at = root.controller.applyFilter(root.isFromTableForm)
                root.close(at >= 0 ? at : undefined)
            }
        }
    }
}
