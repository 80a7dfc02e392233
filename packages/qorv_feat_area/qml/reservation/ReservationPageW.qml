pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The tablet and desktop layout: the status filter, the list and the form side by side (2 : 7 : 3).
Rectangle {
    id: root
    objectName: "reservationPageW"
    required property ReservationCtrl controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ReservationAppBar {
            Layout.fillWidth: true
            onAdd: root.controller.resetData()
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            Rectangle {
                objectName: "reservationPageW_filter"
                Layout.preferredWidth: root.width * 2 / 12 - 16
                Layout.alignment: Qt.AlignTop
                Layout.margins: 8
                implicitHeight: filters.implicitHeight + 8
                radius: 8
                color: "white"
                Column {
                    id: filters
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 4
                    Repeater {
                        model: root.controller.listStatus
                        delegate: Column {
                            id: filterRow
                            required property int index
                            required property string modelData
                            width: filters.width
                            QORVFilterBtnWithIcon {
                                objectName: "reservationFilter_" + filterRow.index
                                width: parent.width
                                text: filterRow.modelData
                                isSelected: filterRow.index === root.controller.indexStatus
                                onTap: root.controller.selectTab(filterRow.index)
                            }
                            QORVDivider {
                                visible: filterRow.index < 4
                                width: parent.width
                            }
                        }
                    }
                }
            }
            ReservationList {
                Layout.preferredWidth: root.width * 7 / 12
                Layout.fillHeight: true
                controller: root.controller
                grid: true
                screenWidth: root.width
                onOpened: row => root.controller.fillDataUpdate(row)
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 8
                radius: 8
                color: "white"
                ReservationForm {
                    anchors.fill: parent
                    anchors.margins: 12
                    controller: root.controller
                }
            }
        }
    }
}
