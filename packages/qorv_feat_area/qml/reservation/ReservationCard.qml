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
            // A long name wraps to a second line and then ends with an ellipsis; the form the
            // card opens shows it whole.
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.info.name || ""
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
                color: Theme.textDefault
            }
            ReservationStatusTag {
                Layout.alignment: Qt.AlignTop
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
                Layout.alignment: Qt.AlignTop
                text: Tr.t(line.label)
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: line.value
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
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
        // Status 0: cancel or confirm the arrival, two equal buttons; on a narrow card their
        // texts take two lines rather than lose their ends.
        RowLayout {
            id: bar
            readonly property bool twoLines: Math.max(cancelMetrics.advanceWidth, cameMetrics.advanceWidth)
                                             > (bar.width - bar.spacing) / 2 - 16
            visible: root.status === 0
            Layout.fillWidth: true
            spacing: 8
            TextMetrics {
                id: cancelMetrics
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
                text: Tr.t("reservation_cancelReservation")
            }
            TextMetrics {
                id: cameMetrics
                font: cancelMetrics.font
                text: Tr.t("reservation_confirmCustomerCame")
            }
            QORVElevatedButton {
                objectName: root.objectName + "_cancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: bar.twoLines ? 56 : 40
                maxLine: bar.twoLines ? 2 : 1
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
                Layout.preferredWidth: 1
                Layout.preferredHeight: bar.twoLines ? 56 : 40
                maxLine: bar.twoLines ? 2 : 1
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
