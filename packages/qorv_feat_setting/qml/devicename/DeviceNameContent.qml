pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The device-name form: the name input, then either the help text (no device code yet) or the
// registered data, and the buttons: exit and update for a registered machine, register otherwise.
ColumnLayout {
    id: root
    objectName: "deviceNameContent"
    required property DeviceNameCtrl controller
    spacing: 16

    component InfoRow: RowLayout {
        id: row
        required property string label
        required property string value
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        spacing: 12
        Text {
            text: Tr.t(row.label)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: row.value
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
        }
    }

    Connections {
        target: root.controller
        function onNameChanged() {
            if (nameModel.text !== root.controller.name)
                nameModel.text = root.controller.name
        }
    }

    QORVInputWithLabel {
        id: nameInput
        objectName: "deviceName_name"
        Layout.fillWidth: true
        Layout.preferredWidth: root.width
        labelModel: QORVInputLabelModel { label: "device_inputDeviceName"; isValidate: true }
        textModel: QORVInputTextModel {
            id: nameModel
            text: root.controller.name
            hintText: "device_inputDeviceName"
            maxLength: 50
            iconNextInputAction: QORVInputTextModel.Done
        }
        onEdited: (text) => root.controller.name = text
        onSubmitted: root.controller.onSubmit()
    }

    Text {
        objectName: "deviceName_help"
        visible: !root.controller.hasDeviceCode
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        text: Tr.t("device_deviceHelp")
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }

    QORVCardBase {
        objectName: "deviceName_registered"
        visible: root.controller.hasDeviceCode
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.preferredHeight: visible ? info.implicitHeight + 24 : 0
        getShadow: false
        backgroundColor: Theme.fieldSurface
        colorBorder: Theme.fieldBorder
        ColumnLayout {
            id: info
            y: 12
            width: parent.width
            spacing: 10
            Text {
                Layout.leftMargin: 12
                text: Tr.t("device_deviceNameInfo")
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: Theme.appPrimaryColor
            }
            InfoRow { label: "order_taxCodeCustomerOrder"; value: root.controller.taxCode }
            InfoRow { label: "device_deviceName"; value: root.controller.storedDeviceName }
            InfoRow { label: "config_deviceCode"; value: root.controller.storedDeviceCode }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        spacing: 12
        QORVButtonBorder {
            objectName: "deviceName_exit"
            visible: root.controller.hasDeviceCode
            Layout.fillWidth: true
            text: "label_esc"
            onTap: root.controller.goBack()
        }
        QORVElevatedButton {
            objectName: "deviceName_submit"
            Layout.fillWidth: true
            text: root.controller.hasDeviceCode ? "label_update" : "label_registerTitle"
            isLoading: root.controller.isLoadingOverlay
            onPressed: {
                nameInput.validate()
                root.controller.onSubmit()
            }
        }
    }
}
