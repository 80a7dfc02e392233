import QtQuick
import Qorv.Core

// The card history of the customer on display (the third tab).
Item {
    id: root
    objectName: "customerHistoryTab"
    required property var customerId
}
