import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// One printer in a form: its name, its address (LAN printers only) and its paper size, saved by
// "Cập nhật"; its type shown only; the delete icon asks first. "/detail_printer" on a phone
// (with the back and the cancel button); beside the list on a wide screen, where it shows its
// hint until a printer is tapped.
Rectangle {
    id: root
    objectName: "detailPrinterPage"
    required property DetailPrinterCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "detailPrinter_appBar"
            Layout.fillWidth: true
            title: root.controller.title
            backButton: !root.controller.isPane
            Item {
                objectName: "detailPrinter_delete"
                visible: root.controller.hasPrinter
                implicitWidth: 48
                implicitHeight: 40
                Rectangle {
                    width: 40
                    height: 40
                    radius: 20
                    color: "white"
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/delete.svg")
                        color: Theme.error
                        size: 22
                    }
                }
                MouseArea {
                    objectName: "detailPrinter_delete_tap"
                    width: 40
                    height: 40
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.controller.remove()
                    }
                }
            }
        }

        Text {
            objectName: "detailPrinter_hint"
            visible: root.controller.isPane && !root.controller.hasPrinter
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: Tr.t("printerSetting_clickPrinterToSeeDetail")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }

        Flickable {
            id: scroller
            objectName: "detailPrinter_scroll"
            visible: !(root.controller.isPane && !root.controller.hasPrinter)
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: card.height + 32
            boundsBehavior: Flickable.StopAtBounds

            Rectangle {
                id: card
                x: 16
                y: 16
                width: scroller.width - 32
                height: form.implicitHeight + 32
                radius: 8
                color: "white"

                ColumnLayout {
                    id: form
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 16

                    PrinterField {
                        objectName: "detailPrinter_name"
                        Layout.fillWidth: true
                        label: "printerSetting_printerName"
                        hint: "printerSetting_printerNameHint"
                        value: root.controller.printName
                        error: root.controller.nameError
                        last: !root.controller.isLan
                        onValueEdited: (text) => root.controller.printName = text
                    }
                    PrinterField {
                        objectName: "detailPrinter_address"
                        visible: root.controller.isLan
                        Layout.fillWidth: true
                        label: "printerSetting_ipAddress"
                        hint: "printerSetting_ipAddressHint"
                        value: root.controller.ipAddress
                        error: root.controller.addressError
                        last: true
                        onValueEdited: (text) => root.controller.ipAddress = text
                    }
                    Text {
                        objectName: "detailPrinter_type"
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        text: Tr.t("printerSetting_printerType") + ": " + Tr.t(root.controller.typeTitle)
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        text: Tr.t("printerSetting_paperSize")
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Medium
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 16
                        QORVRadioButton {
                            objectName: "detailPrinter_k58"
                            label: "printerSetting_k58"
                            selected: root.controller.pageSizeIndex === 0
                            onTap: root.controller.choosePageSize(0)
                        }
                        QORVRadioButton {
                            objectName: "detailPrinter_k80"
                            label: "printerSetting_k80"
                            selected: root.controller.pageSizeIndex === 1
                            onTap: root.controller.choosePageSize(1)
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }

        QORVMultiButton {
            objectName: "detailPrinter_buttons"
            visible: scroller.visible
            Layout.fillWidth: true
            text: "printerSetting_update"
            secondText: "printerSetting_cancel"
            isShowSecond: !root.controller.isPane
            onPressed: root.controller.update()
            onSecond: root.controller.cancel()
        }
    }
}
