import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The right column of the wide customer screen: the customer the list handed over, or, before
// any, "Nhấn vào khách hàng để xem chi tiết".
Rectangle {
    id: root
    objectName: "customerDetailPane"
    required property CustomerCtrl controller
    readonly property var customer: root.controller.chosenCustomer
    readonly property bool hasCustomer: root.customer.id !== undefined
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        QORVBackgroundAppBar {
            objectName: "customerDetailPane_appBar"
            Layout.fillWidth: true
            backButton: false
            title: "customerDetail_customerDetail"
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                objectName: "customerDetailPane_text"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: !root.hasCustomer ? Tr.t("customer_viewDetailCustomer")
                      : root.customer.id === 0 ? Tr.t("customer_addCustomer") : root.customer.name
                color: root.hasCustomer ? Theme.textPrimary : Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: root.hasCustomer ? 16 : 14
                font.bold: root.hasCustomer
            }
        }
    }
}
