pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// One reservation of the list: the customer and the status tag, the creation and booked times,
// and the actions of its status. A tap outside the buttons opens it in the form.
Rectangle {
    id: root
    objectName: "reservationCard_" + root.rowIndex

    required property ReservationCtrl controller
    required property var record
    required property int rowIndex
    // The card reads its lines again whenever its record changes.
    readonly property var info: {
        root.record
        return root.controller.card(root.rowIndex)
    }
    readonly property int status: root.info.status !== undefined ? root.info.status : 0

    signal opened()

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: "white"
    border.color: Theme.border

    MouseArea {
        objectName: root.objectName + "_open"
        anchors.fill: parent
        onClicked: root.opened()
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.info.name || ""
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
                color: Theme.textDefault
            }
            ReservationStatusTag {
                controller: root.controller
                status: root.status
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        component Line: RowLayout {
            id: line
            property string label
            property string value
            Layout.fillWidth: true
            Text {
                text: Tr.t(line.label)
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: line.value
                color: Theme.textDefault
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        Line {
            label: "reservation_dateCreate"
            value: root.info.created || ""
        }
        Line {
            label: "reservation_orderTable"
            value: root.info.booked || ""
        }
        // Status 0: cancel or confirm the arrival.
        RowLayout {
            visible: root.status === 0
            Layout.fillWidth: true
            spacing: 8
            QORVElevatedButton {
                objectName: root.objectName + "_cancel"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                isBorder: true
                color: "white"
                textColor: Theme.appPrimaryColor
                fontSize: 14
                text: "reservation_cancelReservation"
                onPressed: root.controller.cancelReservation(root.rowIndex)
            }
            QORVElevatedButton {
                objectName: root.objectName + "_came"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                fontSize: 14
                text: "reservation_confirmCustomerCame"
                onPressed: root.controller.confirmCustomerCame(root.rowIndex)
            }
        }
        QORVElevatedButton {
            objectName: root.objectName + "_chooseTable"
            visible: root.status === 1
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            fontSize: 14
            text: "reservation_selectTableForCustomer"
            onPressed: root.controller.chooseTable(root.rowIndex)
        }
        QORVElevatedButton {
            objectName: root.objectName + "_delete"
            visible: root.status === 3
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            isBorder: true
            color: "white"
            textColor: Theme.appPrimaryColor
            fontSize: 14
            text: "reservation_delete"
            onPressed: root.controller.deleteReservation(root.rowIndex)
        }
    }
}
