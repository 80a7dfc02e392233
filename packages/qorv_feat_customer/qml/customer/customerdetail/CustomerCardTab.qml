import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The card page of the customer detail (not for suppliers): the rank, the member-card code, and the
// card's points and money, which can be typed only for a customer without a card (online).
Flickable {
    id: root
    objectName: "customerCardTab"
    required property CustomerDetailCtrl controller

    contentHeight: card.height + 24
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    QORVCardBase {
        id: card
        x: 12
        y: 12
        width: root.width - 24
        height: column.implicitHeight + 24
        colorBorder: Theme.border
        getShadow: false

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 12

            Column {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                spacing: 4
                Text {
                    text: Tr.t("customerDetail_rankMembership")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMedium.size
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "customerDetail_rankName"
                    width: parent.width
                    text: root.controller.rankName
                    color: Theme.textHeading
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
            }
            QORVDivider {
                Layout.fillWidth: true
            }
            CustomerTextField {
                objectName: "customerDetail_cardCode"
                Layout.fillWidth: true
                label: "customerDetail_membershipCardCode"
                hint: "customerDetail_hintMembershipCardCode"
                inputCode: 1
                keyboard: QORVInputTextModel.Number
                readOnly: root.controller.formReadOnly
                value: root.controller.cardCode
                onValueEdited: (text) => root.controller.cardCode = text
            }
            CustomerTextField {
                objectName: "customerDetail_point"
                Layout.fillWidth: true
                label: "customerDetail_pointOfCus"
                hint: "customerDetail_hintPointOfCus"
                inputCode: 4
                keyboard: QORVInputTextModel.Number
                readOnly: root.controller.pointsReadOnly
                value: root.controller.point
                onValueEdited: (text) => root.controller.point = text
            }
            CustomerTextField {
                objectName: "customerDetail_amount"
                Layout.fillWidth: true
                label: "customerDetail_amountOfCus"
                hint: "customerDetail_hintAmountOfCus"
                inputCode: 4
                keyboard: QORVInputTextModel.Number
                readOnly: root.controller.pointsReadOnly
                value: root.controller.amount
                onValueEdited: (text) => root.controller.amount = text
            }
        }
    }
}
