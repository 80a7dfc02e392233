import QtQuick

// The view of one bill: the route "/orderDetail" on a phone, the bills list's detail pane on a
// tablet or desktop, and the offline bill's sheet. `argument` is {billId, isOffline} (the list's
// detailArgument); `showAppBar` is true only for the phone's route.
Item {
    id: root
    objectName: "orderDetailPage"

    property var argument: null
    property bool showAppBar: false
}
