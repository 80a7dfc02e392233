pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The hose picker of a gas store (SellGasController::openFaucetPicker): the pump's hoses, each
// with its fuel and price; a tap closes the sheet with the hose's row.
QORVBottomSheet {
    id: root
    objectName: "switchFaucet"

    isMiniSize: true

    ListView {
        id: list
        objectName: "switchFaucet_list"
        width: parent.width
        height: Math.min(contentHeight, root.height)
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller ? root.controller.listFaucet : null
        delegate: Column {
            id: hose
            required property var record
            required property int index
            readonly property var product: hose.record.product ? hose.record.product : ({})
            readonly property bool chosen: root.controller !== null && root.controller.table.id === hose.record.id
            width: list.width
            Item {
                objectName: "switchFaucet_row_" + hose.index
                width: parent.width
                height: Math.max(66, texts.implicitHeight + 16)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 10
                    Rectangle {
                        Layout.preferredWidth: 70
                        Layout.preferredHeight: 50
                        radius: 6
                        color: Theme.scaffoldBackgroundColor
                        QORVIcon {
                            anchors.centerIn: parent
                            source: QORVAssets.gasCylinder
                            color: Theme.appPrimaryColor
                            size: 28
                        }
                    }
                    Column {
                        id: texts
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "switchFaucet_name_" + hose.index
                            width: parent.width
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: (hose.record.name || "") + " - " + (hose.product.productName || "")
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: Theme.textPrimary
                        }
                        QORVMoneyText {
                            amount: hose.product.salePrice || 0
                            fontSize: 13
                            color: Theme.textHint
                        }
                    }
                    QORVMoneyText {
                        amount: hose.product.unitPrice || 0
                        fontWeight: Font.Bold
                    }
                    QORVIcon {
                        objectName: "switchFaucet_radio_" + hose.index
                        glyph: hose.chosen ? "radio_checked" : "radio_unchecked"
                        color: hose.chosen ? Theme.appPrimaryColor : Theme.textHint
                    }
                }
                MouseArea {
                    objectName: "switchFaucet_row_" + hose.index + "_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.close(hose.index)
                    }
                }
            }
            QORVDivider {
                width: parent.width
            }
        }
    }
}
