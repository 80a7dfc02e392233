import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The kitchen-cancel sheet, opened by its address with "line" (the order line's keys) and
// "quantity" (proposed to cancel): the line's picture, the question, the quantity to cancel, and
// "Quay lại" / "Chắc chắn". Its controller is made for them when the sheet is built.
QORVBottomSheet {
    id: root
    objectName: "cancelKitchen"

    property var line: ({})
    property real quantity: 0
    readonly property CancelKitchenCtrl ctrl: holder.controller

    isMiniSize: true

    CancelKitchenHolder {
        id: holder
        sheetId: root.sheetId
        onCloseRequested: (result) => root.close(result)
        line: root.line
        quantity: root.quantity
    }


    Loader {
        objectName: "cancelKitchen_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 8

            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 8
                contentHeight: box.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                QORVContainerBorder {
                    id: box
                    objectName: "cancelKitchen_box"
                    width: parent.width
                    height: rows.implicitHeight + 24
                    color: "white"
                    radius: 8

                    ColumnLayout {
                        id: rows
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 12
                        spacing: 12

                        QORVImageProduct {
                            objectName: "cancelKitchen_image"
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 80
                            Layout.preferredHeight: 80
                            url: root.ctrl ? root.ctrl.imageUrl : ""
                            isGas: root.ctrl !== null && root.ctrl.isGas
                            isBorder: true
                        }
                        Text {
                            objectName: "cancelKitchen_question"
                            Layout.fillWidth: true
                            text: root.ctrl ? root.ctrl.questionText : ""
                            textFormat: Text.StyledText
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Text {
                                objectName: "cancelKitchen_quantityLabel"
                                Layout.fillWidth: true
                                text: Tr.t("order_quantityToCancel")
                                color: Theme.neutral
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                elide: Text.ElideRight
                            }
                            InputQuantity {
                                objectName: "cancelKitchen_quantity"
                                controller: root.ctrl.quantityController
                                maxVal: root.ctrl.notifiedQuantity
                                isCanPlus: root.ctrl.canPlus
                            }
                        }
                    }
                }
            }

            QORVBackConfirmButton {
                objectName: "cancelKitchen_buttons"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                skipText: "order_back"
                applyText: "order_sure"
                skipCloses: false
                onSkip: root.ctrl.back()
                onApply: root.ctrl.submit()
            }
        }
    }
}
