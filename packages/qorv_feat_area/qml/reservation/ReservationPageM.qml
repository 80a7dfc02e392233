pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The phone layout: the title bar with its add action, the strip of status tabs and the list; the
// form is a page of its own.
Rectangle {
    id: root
    objectName: "reservationPageM"
    required property ReservationCtrl controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ReservationAppBar {
            Layout.fillWidth: true
            onAdd: {
                root.controller.resetData()
                root.controller.openForm()
            }
        }
        ListView {
            objectName: "reservationPageM_tabs"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            orientation: ListView.Horizontal
            spacing: 8
            leftMargin: 8
            rightMargin: 8
            clip: true
            model: root.controller.listStatus
            delegate: QORVFilterButton {
                required property int index
                required property string modelData
                objectName: "reservationTab_" + index
                y: (40 - height) / 2
                text: modelData
                isSelected: index === root.controller.indexStatus
                onTap: root.controller.selectTab(index)
            }
        }
        ReservationList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            onOpened: row => {
                root.controller.fillDataUpdate(row)
                root.controller.openForm()
            }
        }
    }
}
