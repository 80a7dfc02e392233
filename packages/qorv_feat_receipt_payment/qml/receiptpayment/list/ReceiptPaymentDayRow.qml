import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One row of the cash book: a day's header (its label, its payments in blue and receipts in
// orange, each only when not 0, its count, and the chevron that says whether its entries show) or
// one entry's card indented under its day (business type, amount pill, time and description).
Item {
    id: root
    required property int index
    required property bool isHeader
    required property string dayLabel
    required property string dayReceipt
    required property string dayPayment
    required property bool showDayReceipt
    required property bool showDayPayment
    required property bool keepTotalsSpace
    required property int dayCount
    required property bool expanded
    required property bool isPayment
    required property string businessTypeName
    required property string amount
    required property string time
    required property string note

    signal dayTapped(int row)
    signal entryTapped(int row)

    implicitHeight: root.isHeader ? header.implicitHeight : card.implicitHeight + 8
    height: implicitHeight

    // A day's header.
    Rectangle {
        id: header
        objectName: "receiptPaymentDay_" + root.index
        visible: root.isHeader
        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: 52
        color: "white"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8
            QORVIcon {
                source: Qt.resolvedUrl("icons/calendar.svg")
                color: Theme.textSecondary
                size: 20
            }
            Text {
                objectName: "receiptPaymentDay_" + root.index + "_label"
                Layout.fillWidth: true
                text: root.dayLabel
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Text {
                objectName: "receiptPaymentDay_" + root.index + "_payment"
                // Under the all tab a day total keeps its place at 0, so the columns line up.
                visible: root.showDayPayment || root.keepTotalsSpace
                opacity: root.showDayPayment ? 1 : 0
                text: root.dayPayment
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Bold
            }
            Text {
                objectName: "receiptPaymentDay_" + root.index + "_receipt"
                visible: root.showDayReceipt || root.keepTotalsSpace
                opacity: root.showDayReceipt ? 1 : 0
                text: root.dayReceipt
                color: Theme.warning
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Bold
            }
            Text {
                objectName: "receiptPaymentDay_" + root.index + "_count"
                text: "(" + root.dayCount + ")"
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            QORVIcon {
                source: Qt.resolvedUrl(root.expanded ? "icons/expand_less.svg" : "icons/expand_more.svg")
                color: Theme.textPrimary
                size: 20
            }
        }
        QORVDivider {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
        MouseArea {
            objectName: "receiptPaymentDay_" + root.index + "_tap"
            anchors.fill: parent
            onClicked: root.dayTapped(root.index)
        }
    }

    // An entry's card.
    Rectangle {
        id: card
        objectName: "receiptPaymentEntry_" + root.index
        visible: !root.isHeader
        x: 24
        y: 4
        width: parent.width - 32
        implicitHeight: lines.implicitHeight + 20
        radius: 8
        color: "white"
        border.width: 1
        border.color: Theme.border
        ColumnLayout {
            id: lines
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "receiptPaymentEntry_" + root.index + "_type"
                    Layout.fillWidth: true
                    text: root.businessTypeName
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                Rectangle {
                    readonly property color tint: root.isPayment ? Theme.appPrimaryColor : Theme.warning
                    implicitWidth: pill.implicitWidth + 16
                    implicitHeight: pill.implicitHeight + 8
                    radius: 12
                    color: root.isPayment ? Theme.surfaceAccent : Theme.warningSurface
                    Text {
                        id: pill
                        objectName: "receiptPaymentEntry_" + root.index + "_amount"
                        anchors.centerIn: parent
                        text: Tr.t(root.isPayment ? "receiptPayment_totalPayment" : "receiptPayment_totalReceive")
                              + ": " + root.amount
                        color: parent.tint
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.Bold
                    }
                }
            }
            QORVDivider {
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    text: Tr.t("receiptPayment_transactionTime")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Text {
                    objectName: "receiptPaymentEntry_" + root.index + "_time"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.time
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    text: Tr.t("receiptPayment_description")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Text {
                    objectName: "receiptPaymentEntry_" + root.index + "_note"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.note
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
            }
        }
        MouseArea {
            objectName: "receiptPaymentEntry_" + root.index + "_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept("receiptPaymentEntry/" + root.index))
                    root.entryTapped(root.index)
            }
        }
    }
}
