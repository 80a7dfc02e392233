import QtQuick
import Qorv.Shared

// "Lịch sử đơn hàng" on the blue bar; the bills list is a tab, so it has no back button.
QORVBackgroundAppBar {
    objectName: "orderPage_appBar"
    title: "bills_billTitle"
    backButton: false
}
