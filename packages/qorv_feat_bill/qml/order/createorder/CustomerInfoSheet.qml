pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The customer's details (the member card's info icon): name, code, phone and tax code ("Trống"
// when empty), with "Thoát" and "Đổi khách".
QORVBottomSheet {
    id: root
    objectName: "createOrder_customerInfo"
    property var customer: ({})
    signal changeCustomer()
    title: "order_customerInfoOrder"
    isMiniSize: true
    miniSizeHeight: 320

    function shown(value) {
        return value === undefined || value === null || String(value).length === 0 ? Tr.t("order_empty") : String(value)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Repeater {
            model: [
                { icon: "person", label: "order_nameCustomerOrder", value: root.customer.name },
                { icon: "assignment", label: "order_codeCustomerOrder", value: root.customer.code },
                { icon: "phone", label: "order_phoneCustomerOrder", value: root.customer.phoneNumber },
                { icon: "storefront", label: "order_taxCodeCustomerOrder", value: root.customer.taxCode }
            ]
            delegate: RowLayout {
                id: info
                required property var modelData
                Layout.fillWidth: true
                spacing: 8
                QORVIcon {
                    glyph: info.modelData.icon
                    color: Theme.textHint
                    size: 18
                }
                Text {
                    text: Tr.t(info.modelData.label)
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textHint
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.shown(info.modelData.value)
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textPrimary
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            QORVButtonBorder {
                objectName: "createOrder_customerInfo_esc"
                Layout.fillWidth: true
                text: "order_esc"
                textColor: Theme.appPrimaryColor
                borderColor: Theme.appPrimaryColor
                onTap: root.close(undefined)
            }
            QORVElevatedButton {
                objectName: "createOrder_customerInfo_change"
                Layout.fillWidth: true
                text: "order_changeCustomer"
                color: Theme.appPrimaryColor
                onPressed: {
                    root.close(undefined)
                    root.changeCustomer()
                }
            }
        }
    }
}
