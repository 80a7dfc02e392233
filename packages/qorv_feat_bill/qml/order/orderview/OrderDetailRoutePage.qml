import QtQuick
import Qorv.Bill

// The phone's route "/orderDetail": the bill detail under its app bar, over the route's
// controller.
OrderDetailPage {
    showAppBar: true
}
