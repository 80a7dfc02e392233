import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Voucher

// One simple voucher of the list, a coupon: on the left third the kind the back-end names (bold,
// red) over the code (two lines at most); on the right the name, the discount in bold ("Giảm giá
// 10%", "Giảm giá 50,000 ₫") and, small and grey, the expiry ("HSD: 31/12/2024"). The outline is
// blue while the right half of a tablet shows this very voucher. A tap anywhere opens it.
CuponClipper {
    id: root

    required property string applyType
    required property string code
    required property string name
    required property string amountText
    required property string expiryText
    required property bool isSelected

    signal tapped()

    notch: 12
    // The notches face each other across the line that divides the coupon.
    position: root.width * 2 / 3
    implicitHeight: Math.max(96, right.implicitHeight + 24)

    Rectangle {
        anchors.fill: parent
        visible: root.isSelected
        color: "transparent"
        border.color: Theme.appPrimaryColor
        border.width: 2
        radius: 2
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 16

        ColumnLayout {
            Layout.preferredWidth: (root.width - 32) / 3 - 16
            Layout.maximumWidth: (root.width - 32) / 3 - 16
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            Text {
                objectName: root.objectName + "_applyType"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.applyType
                wrapMode: Text.Wrap
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            Text {
                objectName: root.objectName + "_code"
                Layout.fillWidth: true
                text: root.code
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        ColumnLayout {
            id: right
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Text {
                objectName: root.objectName + "_amount"
                Layout.fillWidth: true
                text: root.amountText
                elide: Text.ElideRight
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            Text {
                objectName: root.objectName + "_expiry"
                Layout.fillWidth: true
                text: root.expiryText
                elide: Text.ElideRight
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
