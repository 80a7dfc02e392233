import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One row of the document list: a day's header (its icon, label, sum and count, and the chevron
// that says whether its documents show) or one document's card (time and amount, product count
// and number, supplier or customer).
Item {
    id: root
    required property int index
    required property bool isHeader
    required property string dayLabel
    required property string daySum
    required property int dayCount
    required property bool expanded
    required property bool isReceipt
    required property string time
    required property string amount
    required property int productTypes
    required property string number
    required property string customerName
    required property bool highlighted
    property color typeColor: Theme.success

    signal dayTapped(int row)
    signal documentTapped(int row)

    implicitHeight: root.isHeader ? header.implicitHeight : card.implicitHeight + 8
    height: implicitHeight

    // A day's header.
    Rectangle {
        id: header
        objectName: "warehouseDay_" + root.index
        visible: root.isHeader
        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: 60
        color: "white"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                border.width: 1
                border.color: Theme.border
                color: "white"
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl(root.isReceipt ? "icons/arrow_down.svg" : "icons/arrow_up.svg")
                    color: root.typeColor
                    size: 30
                }
            }
            Text {
                objectName: "warehouseDay_" + root.index + "_label"
                Layout.fillWidth: true
                text: root.dayLabel
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            Text {
                objectName: "warehouseDay_" + root.index + "_sum"
                text: root.daySum
                color: root.typeColor
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            Text {
                objectName: "warehouseDay_" + root.index + "_count"
                text: "(" + root.dayCount + ")"
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            QORVIcon {
                source: Qt.resolvedUrl(root.expanded ? "icons/expand_less.svg" : "icons/expand_more.svg")
                color: Theme.textPrimary
                size: 22
            }
        }
        QORVDivider {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
        MouseArea {
            objectName: "warehouseDay_" + root.index + "_tap"
            anchors.fill: parent
            onClicked: root.dayTapped(root.index)
        }
    }

    // A document's card.
    Rectangle {
        id: card
        objectName: "warehouseDocument_" + root.index
        visible: !root.isHeader
        x: 8
        y: 4
        width: parent.width - 16
        implicitHeight: lines.implicitHeight + 20
        radius: 8
        color: root.highlighted ? Qt.rgba(Theme.appPrimaryColor.r, Theme.appPrimaryColor.g, Theme.appPrimaryColor.b, 0.1) : "white"
        ColumnLayout {
            id: lines
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "warehouseDocument_" + root.index + "_time"
                    Layout.fillWidth: true
                    text: root.time
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Rectangle {
                    implicitWidth: amountText.implicitWidth + 16
                    implicitHeight: amountText.implicitHeight + 8
                    radius: 12
                    readonly property color tint: root.isReceipt ? Theme.success : Theme.danger
                    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
                    Text {
                        id: amountText
                        objectName: "warehouseDocument_" + root.index + "_amount"
                        anchors.centerIn: parent
                        text: root.amount
                        color: root.isReceipt ? Theme.success : Theme.danger
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    text: Tr.t("wareHouse_quantity")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Text {
                    objectName: "warehouseDocument_" + root.index + "_products"
                    text: root.productTypes
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 14
                    color: Theme.divider
                }
                Text {
                    text: Tr.t("wareHouse_shipment")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Text {
                    objectName: "warehouseDocument_" + root.index + "_number"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.number
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    elide: Text.ElideLeft
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    text: Tr.t(root.isReceipt ? "wareHouse_supplierName" : "wareHouse_customer")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Text {
                    objectName: "warehouseDocument_" + root.index + "_party"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.customerName
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
            }
        }
        MouseArea {
            objectName: "warehouseDocument_" + root.index + "_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept("warehouseDocument/" + root.number))
                    root.documentTapped(root.index)
            }
        }
    }
}
