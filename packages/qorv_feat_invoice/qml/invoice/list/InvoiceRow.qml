import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// One invoice: in selection mode the round checkbox of a selectable invoice (nothing for the
// others), then its card. A tap on the card opens the detail while browsing and ticks it while
// selecting; a long press ticks it (and starts selection mode).
Item {
    id: root
    required property InvoicesCtrl controller
    required property int row
    required property var record
    required property bool selectable
    required property bool selected
    required property var statusBadge
    required property var checkBadge
    required property bool hasError
    required property bool isDetail
    required property string totalText
    implicitHeight: card.implicitHeight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4
        Item {
            objectName: "invoiceRow_checkbox"
            visible: root.controller.selectionMode
            Layout.preferredWidth: 36
            Layout.fillHeight: true
            QORVIcon {
                anchors.centerIn: parent
                visible: root.selectable
                source: Qt.resolvedUrl(root.selected ? "icons/checkbox_on.svg" : "icons/checkbox_off.svg")
                color: root.selected ? Theme.appPrimaryColor : Theme.textSecondary
                size: 24
            }
            MouseArea {
                objectName: "invoiceRow_checkboxTap"
                anchors.fill: parent
                enabled: root.selectable
                onClicked: root.controller.onToggleInvoice(root.row)
            }
        }
        InvoiceCard {
            id: card
            objectName: "invoiceRow_card"
            Layout.fillWidth: true
            record: root.record
            statusBadge: root.statusBadge
            checkBadge: root.checkBadge
            hasError: root.hasError
            isDetail: root.isDetail
            totalText: root.totalText
            onTapped: {
                if (TapGuard.accept(root.controller))
                    root.controller.onTapInvoice(root.row)
            }
            onLongPressed: root.controller.onToggleInvoice(root.row)
        }
    }
}
