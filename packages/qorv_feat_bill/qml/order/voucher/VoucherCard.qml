import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// One offered condition of a promotion on a coupon card: the promotion's name with its tick, the
// condition's description, the discount and the expiry, and for a gift promotion its chosen gift
// lines and the "Chọn sản phẩm" link. Everything shown is given; taps are forwarded.
CuponClipper {
    id: root
    objectName: "voucherCard"
    property string name
    property string desc
    // "" hides the discount (gift promotions) or the expiry.
    property string discountText
    property string expiryText
    property bool enabled: true
    property bool ticked: false
    property bool radio: true
    property bool hasProducts: false
    property bool linkActive: false
    property var giftLines: []
    property var idVoucher: undefined
    signal tickTapped()
    signal linkTapped()

    gap: 12
    position: 56
    color: "white"
    elevation: 1
    implicitHeight: content.implicitHeight + 20

    ColumnLayout {
        id: content
        x: 16
        y: 10
        width: root.width - 32
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: root.enabled ? Theme.error : Theme.textDisabled
            }
            VoucherTick {
                objectName: root.objectName + "_tick"
                Layout.alignment: Qt.AlignTop
                ticked: root.ticked
                radio: root.radio
                enabled: root.enabled
                onTapped: root.tickTapped()
            }
        }
        Text {
            objectName: root.objectName + "_desc"
            Layout.fillWidth: true
            visible: root.desc.length > 0
            text: root.desc
            maximumLineCount: 3
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: root.enabled ? Theme.textBody : Theme.textDisabled
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.discountText.length > 0 || root.expiryText.length > 0
            spacing: 8
            Text {
                objectName: root.objectName + "_discount"
                Layout.fillWidth: true
                visible: root.discountText.length > 0
                text: root.discountText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
                color: root.enabled ? Theme.textPrimary : Theme.textDisabled
            }
            Item {
                // Keeps the expiry at the right when the discount is left out.
                visible: root.discountText.length === 0
                Layout.fillWidth: true
            }
            Text {
                objectName: root.objectName + "_expiry"
                visible: root.expiryText.length > 0
                text: root.expiryText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.textHint
            }
        }
        PromotionGiftList {
            objectName: root.objectName + "_gifts"
            Layout.fillWidth: true
            visible: root.linkActive && shown.length > 0
            lines: root.giftLines
            idVoucher: root.idVoucher
        }
        Text {
            objectName: root.objectName + "_link"
            Layout.alignment: Qt.AlignRight
            visible: root.hasProducts
            text: Tr.t("order_selectProd")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.underline: root.linkActive
            color: root.linkActive ? Theme.appPrimaryColor : Theme.textDisabled
            MouseArea {
                objectName: root.objectName + "_linkTap"
                anchors.fill: parent
                anchors.margins: -6
                enabled: root.linkActive
                onClicked: {
                    if (TapGuard.accept(parent))
                        root.linkTapped()
                }
            }
        }
    }
}
