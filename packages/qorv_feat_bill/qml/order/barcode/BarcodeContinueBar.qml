import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Bill

// The barcode sheet's continue bar: the cart with a red badge of the number of lines ("99+"
// from 100), their amount, and "Tiếp tục" in bold.
Item {
    id: root
    property string countText
    property int count: 0
    property double amount: 0

    signal tapped()

    implicitHeight: root.visible ? 45 + 16 : 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: 8
        color: Theme.appPrimaryColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12
            Item {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 32
                QORVIcon {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    source: Qt.resolvedUrl("../createorder/icons/cart.svg")
                    color: "white"
                    size: 26
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: -6
                    anchors.rightMargin: -6
                    width: 24
                    height: 24
                    radius: 12
                    color: Theme.error
                    Text {
                        objectName: root.objectName + "_count"
                        anchors.centerIn: parent
                        text: root.countText
                        font.family: Theme.fontFamily
                        font.pixelSize: root.count >= 100 ? 9 : 11
                        font.weight: Font.Bold
                        color: "white"
                    }
                }
            }
            Text {
                objectName: root.objectName + "_money"
                Layout.fillWidth: true
                text: Currency.foreign(root.amount) + Tr.t("order_vnd")
                font.family: Theme.fontFamily
                font.pixelSize: 15
                color: "white"
                elide: Text.ElideRight
            }
            Text {
                objectName: root.objectName + "_label"
                text: Tr.t("order_configContinue")
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: "white"
            }
        }
        MouseArea {
            objectName: root.objectName + "_tap"
            anchors.fill: parent
            onClicked: root.tapped()
        }
    }
}
