pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The print preview: the bill's processing areas to choose from while a kitchen-side ticket is
// printed by area, else the receipt, centred and scrolling; below it the print bar (or the
// example's print button). The controller decides; this page binds and forwards.
BaseGetWidget {
    id: root
    objectName: "previewPage"

    readonly property var ctrl: root.controller
    readonly property bool showAreas: root.ctrl !== null && root.ctrl.printByArea && root.ctrl.isSelectArea

    QORVSafeArea {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8

                Flickable {
                    id: areaList
                    objectName: "preview_areaList"
                    anchors.fill: parent
                    visible: root.showAreas && root.ctrl.areas.count > 0
                    contentHeight: areaColumn.implicitHeight + 16
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    Column {
                        id: areaColumn
                        width: areaList.width
                        y: 8
                        spacing: 8
                        Text {
                            objectName: "preview_areaTitle"
                            width: parent.width
                            text: Tr.t("configPrint_selectProcessingArea")
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleLarge.size
                            font.bold: true
                            wrapMode: Text.WordWrap
                        }
                        Repeater {
                            model: root.ctrl ? root.ctrl.areas : null
                            delegate: PreviewAreaCard {
                                required property int index
                                required property string name
                                required property bool printed
                                objectName: "preview_area_" + index
                                width: areaColumn.width
                                areaName: name
                                isPrinted: printed
                                onTap: root.ctrl.tapArea(index)
                            }
                        }
                    }
                }
                Text {
                    objectName: "preview_notFoundArea"
                    anchors.centerIn: parent
                    visible: root.showAreas && root.ctrl.areas.count === 0 && !root.ctrl.isLoadingOverlay
                    text: Tr.t("configPrint_notFoundArea")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge.size
                }

                Flickable {
                    id: receiptScroll
                    objectName: "preview_receiptScroll"
                    anchors.fill: parent
                    visible: !root.showAreas
                    contentWidth: width
                    contentHeight: receiptFrame.height * receiptFrame.scale + 16
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    // The receipt keeps its 375 points (what prints); a narrower screen shows it
                    // scaled down to fit rather than cut.
                    Item {
                        id: receiptFrame
                        width: receipt.width
                        height: receipt.height
                        scale: Math.min(1, receiptScroll.width / receipt.width)
                        transformOrigin: Item.TopLeft
                        x: Math.max(0, (receiptScroll.width - width * scale) / 2)
                        y: 8

                        ReceiptView {
                            id: receipt
                            model: root.ctrl ? root.ctrl.receipt : null
                            Component.onCompleted: if (root.ctrl) root.ctrl.setReceiptView(receipt)
                        }
                    }
                }
            }

            // The template editor's example: one print button.
            QORVElevatedButton {
                objectName: "preview_printExample"
                visible: root.ctrl !== null && root.ctrl.isExample
                Layout.fillWidth: true
                Layout.margins: 8
                Layout.preferredHeight: 40
                text: "configPrint_printExample"
                icon: Qt.resolvedUrl("icons/print.svg")
                color: Theme.appPrimaryColor
                onPressed: root.ctrl.print()
            }

            QORVMultiButton {
                id: printBar
                objectName: "preview_printBar"
                visible: root.ctrl !== null && !root.ctrl.isExample && !root.showAreas
                enabled: root.ctrl !== null && root.ctrl.canPrint
                Layout.fillWidth: true
                text: root.ctrl && root.ctrl.printerName.length > 0 ? root.ctrl.printerName : "configPrint_printBill"
                icon: Qt.resolvedUrl("icons/print.svg")
                mainColor: enabled ? Theme.appPrimaryColor : Theme.buttonDisabled
                isShowMore: true
                menuHeight: 200
                menuItems: {
                    const items = []
                    if (root.ctrl && root.ctrl.isKitchen && !root.ctrl.isReprint)
                        items.push(selectAreaItem, selectAreaDivider)
                    items.push(settingItem, settingDivider, shareItem, shareDivider)
                    if (root.ctrl && !root.ctrl.isReprint)
                        items.push(newBillItem, newBillDivider)
                    return items
                }
                onPressed: root.ctrl.print()
            }
        }
    }

    // The menu's rows; the menu sheet shows them while it is open. Each closes the menu first.
    Item {
        visible: false
        QORVItemBottomSheet {
            id: selectAreaItem
            objectName: "preview_menuSelectArea"
            text: "configPrint_selectProcessingArea"
            icon: Qt.resolvedUrl("icons/sync.svg")
            onTap: root.ctrl.backToAreas()
        }
        QORVDivider {
            id: selectAreaDivider
        }
        QORVItemBottomSheet {
            id: settingItem
            objectName: "preview_menuPrinterSetting"
            text: "configPrint_printerSetting"
            icon: QORVAssets.icon("settings")
            onTap: root.ctrl.printerSetting()
        }
        QORVDivider {
            id: settingDivider
        }
        QORVItemBottomSheet {
            id: shareItem
            objectName: "preview_menuShare"
            text: "configPrint_shareBill"
            icon: Qt.resolvedUrl("icons/share.svg")
            onTap: root.ctrl.share()
        }
        QORVDivider {
            id: shareDivider
        }
        QORVItemBottomSheet {
            id: newBillItem
            objectName: "preview_menuCreateNewBill"
            text: "configPrint_createNewBill"
            icon: Qt.resolvedUrl("icons/add.svg")
            onTap: root.ctrl.createNewBill()
        }
        QORVDivider {
            id: newBillDivider
        }
    }
}
