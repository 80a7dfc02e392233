import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Shift

// One shift of the list (a ShiftView record): its date header when the grouping asks for one,
// then a white card with the working time and the state, the person and the cash figures, and
// the close button while the shift runs. A tap on the card opens the shift.
Column {
    id: root
    required property var record
    required property int index
    signal tap()
    signal close()
    spacing: 8

    Row {
        objectName: root.objectName + "_header"
        visible: root.record.showHeader === true
        spacing: 6
        QORVIcon {
            anchors.verticalCenter: parent.verticalCenter
            source: Qt.resolvedUrl("icons/calendar.svg")
            color: Theme.textPrimary
            size: 16
        }
        Text {
            objectName: root.objectName + "_headerText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.record.headerText ?? ""
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
    }
    QORVCardBase {
        objectName: root.objectName + "_card"
        width: root.width
        height: body.implicitHeight + 24
        MouseArea {
            anchors.fill: parent
            onClicked: root.tap()
        }
        ColumnLayout {
            id: body
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: root.objectName + "_working"
                    Layout.fillWidth: true
                    text: root.record.working ?? ""
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                    elide: Text.ElideRight
                }
                ShiftStatusBadge {
                    objectName: root.objectName + "_status"
                    finished: root.record.finished === true
                }
            }
            QORVDivider {
                Layout.fillWidth: true
            }
            ShiftSummary {
                objectName: root.objectName + "_summary"
                Layout.fillWidth: true
                record: root.record
            }
            ShiftCloseButton {
                objectName: root.objectName + "_close"
                Layout.fillWidth: true
                visible: root.record.canClose === true
                actionKey: root.objectName + "_close"
                onPressed: root.close()
            }
        }
    }
}
