import QtQuick
import Qorv.Bill

// The three bill-state views side by side, for the tests that read what they draw.
Column {
    property int status: 0
    property int active: -1
    property real debt: 0
    property bool amountIsZero: false
    property real totalAmount: 0
    spacing: 4
    StatusBadge {
        status: parent.status
    }
    ActiveBadge {
        active: parent.active
    }
    PaymentStateText {
        debt: parent.debt
        amountIsZero: parent.amountIsZero
        status: parent.status
        totalAmount: parent.totalAmount
    }
}
