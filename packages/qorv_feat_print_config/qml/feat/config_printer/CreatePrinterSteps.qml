pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The wizard's three steps: the step indicator, the page of the current step (the pages do not
// swipe: only the buttons move between them) and the button bar.
Item {
    id: root
    objectName: "createPrinterSteps"

    required property CreatePrinterCtrl controller

    component StepTitle: Text {
        Layout.fillWidth: true
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Bold
        color: Theme.textPrimary
        wrapMode: Text.Wrap
    }

    component TypeCard: QORVContainerBorder {
        id: card
        required property int type
        required property string glyph
        property bool badge: false
        Layout.fillWidth: true
        Layout.preferredHeight: 56
        color: "white"
        tappable: true
        borderColor: card.type === (root.controller.isLan ? 1 : 0) ? Theme.primaryDark : Theme.border
        border.width: card.type === (root.controller.isLan ? 1 : 0) ? 2 : 1
        onTap: root.controller.choosePrinterType(card.type)
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 12
            QORVIcon {
                glyph: card.glyph
                color: Theme.appPrimaryColor
            }
            Text {
                Layout.fillWidth: true
                text: Tr.t(card.type === 1 ? "printerSetting_lan" : "printerSetting_bluetooth")
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: card.objectName + "_badge"
                visible: card.badge
                implicitWidth: badgeText.implicitWidth + 16
                implicitHeight: badgeText.implicitHeight + 6
                radius: height / 2
                color: Theme.successSurface
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: Tr.t("printerSetting_recommend")
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.success
                }
            }
        }
    }

    // ---- the step indicator: circles 1 to 3 on a line, blue up to the current step ----
    Item {
        id: indicator
        objectName: "createPrinter_indicator"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        readonly property real span: width - 2 * 48
        Rectangle {
            x: 48
            anchors.verticalCenter: parent.verticalCenter
            width: indicator.span
            height: 2
            color: Theme.border
        }
        Rectangle {
            objectName: "createPrinter_indicatorLine"
            x: 48
            anchors.verticalCenter: parent.verticalCenter
            width: indicator.span * root.controller.step / 2
            height: 2
            color: Theme.appPrimaryColor
            Behavior on width { NumberAnimation { duration: 300 } }
        }
        Repeater {
            model: 3
            Rectangle {
                id: circle
                required property int index
                objectName: "createPrinter_stepCircle" + index
                readonly property bool reached: index <= root.controller.step
                x: 48 + indicator.span * index / 2 - width / 2
                y: (indicator.height - height) / 2
                width: 32
                height: 32
                radius: 16
                color: circle.reached ? Theme.appPrimaryColor : "white"
                border.width: 2
                border.color: circle.reached ? Theme.appPrimaryColor : Theme.border
                Text {
                    anchors.centerIn: parent
                    text: circle.index + 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    color: circle.reached ? "white" : Theme.textSecondary
                }
            }
        }
    }

    // ---- the step pages side by side, moved by the buttons ----
    Item {
        id: pages
        anchors.top: indicator.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        clip: true

        Row {
            id: strip
            x: -root.controller.step * pages.width
            height: pages.height
            Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

            // Step 1: the connection type.
            Flickable {
                objectName: "createPrinter_step1"
                width: pages.width
                height: pages.height
                contentHeight: step1.implicitHeight + 32
                clip: true
                ColumnLayout {
                    id: step1
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    StepTitle { text: Tr.t("printerSetting_selectPrinterType") }
                    TypeCard {
                        objectName: "createPrinter_typeLan"
                        type: 1
                        glyph: "wifi"
                        badge: root.controller.bluetoothOffered
                    }
                    QORVDivider {
                        visible: root.controller.bluetoothOffered
                        Layout.fillWidth: true
                    }
                    TypeCard {
                        objectName: "createPrinter_typeBluetooth"
                        visible: root.controller.bluetoothOffered
                        type: 0
                        glyph: "bluetooth"
                    }
                }
            }

            // Step 2: the LAN address, or the Bluetooth scan.
            Item {
                objectName: "createPrinter_step2"
                width: pages.width
                height: pages.height
                Flickable {
                    visible: root.controller.isLan
                    anchors.fill: parent
                    contentHeight: step2.implicitHeight + 32
                    clip: true
                    ColumnLayout {
                        id: step2
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 16
                        StepTitle { text: Tr.t("printerSetting_enter_printer_ip_address") }
                        QORVInputText {
                            id: addressInput
                            objectName: "createPrinter_ipAddress"
                            Layout.fillWidth: true
                            model: QORVInputTextModel {
                                id: addressModel
                                text: root.controller.ipAddress
                                hintText: "printerSetting_ipAddressHint"
                                textInputType: QORVInputTextModel.DecimalNumber
                                textAlign: Qt.AlignHCenter
                                fontSize: 18
                                textStyle: ({ font: Qt.font({ family: Theme.fontFamily, pixelSize: 18,
                                                              weight: Font.Bold }) })
                                iconNextInputAction: QORVInputTextModel.Done
                            }
                            onEdited: (text) => root.controller.ipAddress = text
                            onSubmitted: root.controller.next()
                        }
                        Rectangle {
                            objectName: "createPrinter_guide"
                            Layout.fillWidth: true
                            implicitHeight: guide.implicitHeight + 24
                            radius: 8
                            color: Theme.surfaceAccentSoft
                            ColumnLayout {
                                id: guide
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 8
                                Text {
                                    Layout.fillWidth: true
                                    text: Tr.t("printerSetting_connectionGuideTitle")
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    font.weight: Font.Bold
                                    color: Theme.appPrimaryColor
                                }
                                Repeater {
                                    model: ["printerSetting_connectionGuide1", "printerSetting_connectionGuide2",
                                        "printerSetting_connectionGuide3"]
                                    Text {
                                        required property string modelData
                                        required property int index
                                        Layout.fillWidth: true
                                        text: (index + 1) + ". " + Tr.t(modelData)
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 14
                                        color: Theme.textPrimary
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                    }
                }
                // Made the first time the Bluetooth step shows, which starts the first scan; kept
                // while the wizard lives.
                Loader {
                    id: bluetoothLoader
                    objectName: "createPrinter_bluetoothStep"
                    readonly property bool wanted: !root.controller.isLan && root.controller.step === 1
                    anchors.fill: parent
                    visible: !root.controller.isLan
                    onWantedChanged: {
                        if (bluetoothLoader.wanted && !bluetoothLoader.item)
                            bluetoothLoader.setSource(Qt.resolvedUrl("StepBluetoothWidget.qml"),
                                                      { controller: root.controller.scanBluetoothCtrl() })
                    }
                }
            }

            // Step 3: the name and the paper size.
            Flickable {
                objectName: "createPrinter_step3"
                width: pages.width
                height: pages.height
                contentHeight: step3.implicitHeight + 32
                clip: true
                ColumnLayout {
                    id: step3
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    StepTitle { text: Tr.t("printerSetting_config_printer") }
                    QORVContainerBorder {
                        objectName: "createPrinter_form"
                        Layout.fillWidth: true
                        implicitHeight: form.implicitHeight + 24
                        color: "white"
                        borderColor: Theme.border
                        ColumnLayout {
                            id: form
                            x: 4
                            y: 12
                            width: parent.width - 8
                            spacing: 8
                            QORVInputWithLabel {
                                id: nameInput
                                objectName: "createPrinter_name"
                                Layout.fillWidth: true
                                labelModel: QORVInputLabelModel { label: "printerSetting_printerName"; isValidate: true }
                                textModel: QORVInputTextModel {
                                    id: nameModel
                                    text: root.controller.printName
                                    hintText: "printerSetting_printerNameHint"
                                    iconNextInputAction: QORVInputTextModel.Next
                                    // The controller's check, so the page and the request agree.
                                    validator: (text) => root.controller.nameError
                                }
                                onEdited: (text) => root.controller.printName = text
                            }
                            Text {
                                Layout.leftMargin: 8
                                text: Tr.t("printerSetting_paperSize")
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyMedium.size
                                font.weight: Font.Bold
                                color: Theme.textSecondary
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                QORVRadioButton {
                                    objectName: "createPrinter_size58"
                                    Layout.fillWidth: true
                                    label: "printerSetting_k58"
                                    selected: root.controller.pageSizeIndex === 0
                                    onTap: root.controller.choosePageSize(0)
                                }
                                QORVRadioButton {
                                    objectName: "createPrinter_size80"
                                    Layout.fillWidth: true
                                    label: "printerSetting_k80"
                                    selected: root.controller.pageSizeIndex === 1
                                    onTap: root.controller.choosePageSize(1)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The texts the controller sets (the Bluetooth device's name) reach the fields.
    Connections {
        target: root.controller
        function onFormChanged() {
            if (nameModel.text !== root.controller.printName)
                nameModel.text = root.controller.printName
            if (addressModel.text !== root.controller.ipAddress)
                addressModel.text = root.controller.ipAddress
        }
        function onNameErrorChanged() {
            if (root.controller.nameError !== "")
                nameInput.validate()
        }
    }

    // The button bar: back (or cancel) and continue (or complete). Built from the shared buttons
    // with one-line labels: the action bar's two-line label wraps short texts in 6.4.
    Rectangle {
        id: buttons
        objectName: "createPrinter_buttons"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 58
        color: "white"
        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            height: 40
            spacing: 8
            QORVButtonBorder {
                objectName: "createPrinter_secondary"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                text: root.controller.secondaryText
                textColor: Theme.appPrimaryColor
                borderColor: Theme.appPrimaryColor
                onTap: root.controller.previous()
            }
            QORVElevatedButton {
                objectName: "createPrinter_main"
                Layout.fillWidth: true
                Layout.preferredWidth: 200
                Layout.preferredHeight: 40
                text: root.controller.mainText
                color: Theme.appPrimaryColor
                isLoading: root.controller.isSending
                onPressed: root.controller.next()
            }
        }
    }
}
