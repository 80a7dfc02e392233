import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// A date section's header: a calendar icon, "Ngày" and the date in bold blue, and the number of
// loaded invoices of that date in bold orange, on a white rounded box. A section without a date
// has none.
Item {
    id: root
    required property string section
    property InvoiceSectionModel model: null
    objectName: "invoiceSectionHeader_" + root.section
    implicitHeight: root.section === "" ? 0 : 44
    visible: root.section !== ""

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 4
        radius: 8
        color: "white"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 6
            QORVIcon {
                source: Qt.resolvedUrl("icons/calendar.svg")
                color: Theme.appPrimaryColor
                size: 18
            }
            Text {
                objectName: "invoiceSectionHeader_date"
                text: Tr.t("invoice_day") + " " + root.section
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
            Text {
                objectName: "invoiceSectionHeader_count"
                text: "(" + (root.model ? (root.model.revision, root.model.countOf(root.section)) : 0) + ")"
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
