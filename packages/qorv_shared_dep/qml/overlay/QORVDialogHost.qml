import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One dialog of UiBus.dialogs over a dimming barrier that a tap does not close. Its buttons go
// through the tap guard to UiBus.pressDialogButton, which closes the dialog before the button's
// action runs; Escape (back) asks UiBus.backOnDialog; Enter presses the auto-focused button.
FocusScope {
    id: root
    objectName: "dialog_" + dialog.id
    required property var dialog
    readonly property string kind: dialog.kind
    readonly property var buttons: dialog.buttons ?? []
    readonly property var autoFocusButton: {
        for (const b of buttons) {
            if (b.autoFocus)
                return b
        }
        return null
    }

    function buttonById(id) {
        for (const b of buttons) {
            if (b.id === id)
                return b
        }
        return null
    }
    function labelOf(id) {
        const b = buttonById(id)
        return b ? b.label : ""
    }
    function press(buttonId) {
        if (TapGuard.accept("dialog/" + root.dialog.id + "/" + buttonId))
            UiBus.pressDialogButton(root.dialog.id, buttonId)
    }

    anchors.fill: parent
    Keys.onEscapePressed: (event) => {
        event.accepted = true
        UiBus.backOnDialog(root.dialog.id)
    }
    Keys.onBackPressed: (event) => {
        event.accepted = true
        UiBus.backOnDialog(root.dialog.id)
    }
    Keys.onReturnPressed: (event) => {
        event.accepted = true
        if (root.autoFocusButton)
            root.press(root.autoFocusButton.id)
    }
    Keys.onEnterPressed: (event) => {
        event.accepted = true
        if (root.autoFocusButton)
            root.press(root.autoFocusButton.id)
    }

    Rectangle {
        objectName: "dialogBarrier"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        id: box
        objectName: "dialogBox"
        readonly property real maxBoxWidth: Math.min(1000, root.width - 80)
        width: root.kind === "noInternet" ? Math.min(1000, root.width - 32) : Math.min(maxBoxWidth, 420)
        height: loader.item ? loader.item.implicitHeight : 0
        anchors.centerIn: parent
        radius: 8
        color: "white"
        clip: true
        Loader {
            id: loader
            width: parent.width
            sourceComponent: {
                switch (root.kind) {
                case "confirm":
                case "custom": return confirmBody
                case "offline": return offlineBody
                case "noInternet": return noInternetBody
                default: return notificationBody
                }
            }
        }
    }

    // A text in a scrolling area at most 200 high.
    component ScrollText: Flickable {
        id: st
        property alias text: label.text
        property alias color: label.color
        property alias font: label.font
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(200, label.implicitHeight)
        contentHeight: label.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Text {
            id: label
            width: st.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }

    component Line: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.divider
    }

    Component {
        id: notificationBody
        ColumnLayout {
            spacing: 0
            QORVIcon {
                objectName: "dialogIcon"
                readonly property string kind: root.dialog.icon
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 20
                source: QORVAssets.dialogIcon(kind)
                color: Theme.appPrimaryColor
                size: 40
            }
            ScrollText {
                objectName: "dialogMessage"
                Layout.margins: 16
                text: root.dialog.message
            }
            Line {}
            QORVDialogButton {
                objectName: "dialogButton_close"
                Layout.fillWidth: true
                label: root.labelOf("close")
                color: Theme.appPrimaryColor
                onActivated: root.press("close")
            }
        }
    }

    Component {
        id: confirmBody
        ColumnLayout {
            spacing: 0
            Text {
                objectName: "dialogTitle"
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: root.dialog.title
                color: root.dialog.titleColor && root.dialog.titleColor.length > 0 ? root.dialog.titleColor : "black"
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
            ScrollText {
                objectName: "dialogMessage"
                visible: root.kind === "confirm"
                Layout.margins: 16
                text: root.dialog.message
                color: "black"
                font.pixelSize: 14
            }
            Flickable {
                visible: root.kind === "custom"
                Layout.fillWidth: true
                Layout.margins: 16
                Layout.preferredHeight: Math.min(200, customBody.implicitHeight)
                contentHeight: customBody.implicitHeight
                clip: true
                Loader {
                    id: customBody
                    objectName: "dialogCustomBody"
                    width: parent.width
                    Component.onCompleted: {
                        if (root.kind === "custom" && root.dialog.body.toString().length > 0)
                            setSource(root.dialog.body, root.dialog.bodyProperties)
                    }
                }
            }
            Line {}
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                spacing: 0
                QORVDialogButton {
                    objectName: "dialogButton_cancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    label: root.labelOf("cancel")
                    color: Theme.neutral
                    onActivated: root.press("cancel")
                }
                Rectangle {
                    Layout.fillHeight: true
                    implicitWidth: 1
                    color: Theme.divider
                }
                QORVDialogButton {
                    objectName: "dialogButton_confirm"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    label: root.labelOf("confirm")
                    color: Theme.error
                    onActivated: root.press("confirm")
                }
            }
        }
    }

    Component {
        id: offlineBody
        ColumnLayout {
            spacing: 0
            QQC2.BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                implicitWidth: 28
                implicitHeight: 28
                padding: 0
                running: true
            }
            ScrollText {
                objectName: "dialogTitle"
                Layout.topMargin: 12
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: root.dialog.title
                color: Theme.error
            }
            ScrollText {
                objectName: "dialogMessage"
                Layout.margins: 16
                text: root.dialog.message
                color: "black"
                font.pixelSize: 14
            }
            Line {}
            QORVDialogButton {
                objectName: "dialogButton_offline"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                label: root.labelOf("offline")
                color: Theme.appPrimaryColor
                onActivated: root.press("offline")
            }
        }
    }

    Component {
        id: noInternetBody
        QORVNoInternetDialog {
            implicitHeight: root.height * 2 / 3
            backText: root.labelOf("back")
            createText: root.labelOf("createOrder")
            backKey: "dialog/" + root.dialog.id + "/back"
            createKey: "dialog/" + root.dialog.id + "/createOrder"
            onBack: UiBus.pressDialogButton(root.dialog.id, "back")
            onCreate: UiBus.pressDialogButton(root.dialog.id, "createOrder")
        }
    }
}
