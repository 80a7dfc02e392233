import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The discount of a warehouse document, shown by DiscountPage::open with its controller: the
// number field beside the amount / percent switch, and the keypad whose confirm key closes the
// sheet with the result.
QORVBottomSheet {
    id: root
    objectName: "warehouseDiscount"

    readonly property DiscountCtrl ctrl: root.controller
    isMiniSize: true
    miniSizeHeight: 420

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        visible: root.ctrl !== null

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            spacing: 12

            QORVInputNumber {
                objectName: "warehouseDiscount_input"
                Layout.fillWidth: true
                model: QORVInputNumberModel {
                    label: root.ctrl ? root.ctrl.inputTitle : ""
                    notifier: root.ctrl ? root.ctrl.keyboard : null
                    autofocus: true
                    lastDecimal: root.ctrl ? root.ctrl.inputDecimals : 0
                    customMaxValue: root.ctrl ? root.ctrl.inputMaxValue : undefined
                }
            }

            // The mode switch: a grey box holding the two chips, the current one white.
            Rectangle {
                objectName: "warehouseDiscount_modes"
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 4
                implicitWidth: 120
                implicitHeight: 32
                radius: 6
                color: Theme.surfaceMuted

                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Repeater {
                        model: [false, true]
                        delegate: Rectangle {
                            id: chip
                            required property bool modelData
                            readonly property bool current: root.ctrl !== null && root.ctrl.isPercent === chip.modelData
                            objectName: chip.modelData ? "warehouseDiscount_percent" : "warehouseDiscount_value"
                            width: 48
                            height: 26
                            radius: 4
                            color: chip.current ? "white" : Theme.surfaceMuted
                            Text {
                                anchors.centerIn: parent
                                text: chip.modelData ? "%" : (root.ctrl ? root.ctrl.valueLabel : "")
                                font.pixelSize: 14
                                color: Theme.textPrimary
                            }
                            MouseArea {
                                objectName: chip.objectName + "_tap"
                                anchors.fill: parent
                                onClicked: root.ctrl.selectMode(chip.modelData)
                            }
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        Loader {
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            active: root.ctrl !== null
            sourceComponent: NumericKeyboardPanel {
                objectName: "warehouseDiscount_keypad"
                keyboard: root.ctrl.keyboard
            }
        }
    }
}
