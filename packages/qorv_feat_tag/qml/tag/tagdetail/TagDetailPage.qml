pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// One member-card kind: the name with the default and status switches (both locked on the
// store's default kind), "Danh sách khách hàng" with the kind's holders, and the main button
// ("Thêm mới" for a new kind, "Cập nhật" otherwise); the app bar's bin deletes a kind that is not
// the default one. "/tag_detail" on a phone; the right pane of the wide management screen, which
// shows "Hãy chọn hoặc tạo thêm thẻ mới" until a kind is chosen.
FocusScope {
    id: root
    objectName: "tagDetailPage"
    required property TagDetailCtrl controller
    property var routeEntry: null

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "tagDetail_appBar"
            Layout.fillWidth: true
            title: root.controller.title
            backButton: !root.controller.isTabletLayout
            Item {
                objectName: "tagDetail_delete"
                visible: root.controller.showDelete
                implicitWidth: 44
                implicitHeight: 40
                Rectangle {
                    anchors.centerIn: parent
                    width: 35
                    height: 35
                    radius: 17.5
                    color: "white"
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/delete.svg")
                        color: Theme.error
                        size: 20
                    }
                }
                MouseArea {
                    objectName: "tagDetail_delete_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.controller.deleteTag()
                    }
                }
            }
        }

        Text {
            objectName: "tagDetail_empty"
            visible: !root.controller.hasArgument
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: Tr.t("tag_empty")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }

        ColumnLayout {
            objectName: "tagDetail_form"
            visible: root.controller.hasArgument
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 8
            spacing: 8

            QORVCardBase {
                Layout.fillWidth: true
                implicitHeight: fields.implicitHeight + 16
                getShadow: false
                colorBorder: Theme.border
                ColumnLayout {
                    id: fields
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 4
                    TagNameField {
                        objectName: "tagDetail_name"
                        Layout.fillWidth: true
                        value: root.controller.nameText
                        error: root.controller.nameError
                        onValueEdited: (text) => root.controller.nameText = text
                        onDone: root.controller.updateTag()
                    }
                    QORVItemSwitch {
                        objectName: "tagDetail_default"
                        Layout.fillWidth: true
                        title: "tag_default"
                        value: root.controller.isDefault
                        enabled: !root.controller.isDefaultKind
                        opacity: enabled ? 1 : 0.5
                        onToggled: (on) => root.controller.isDefault = on
                    }
                    QORVItemSwitch {
                        objectName: "tagDetail_status"
                        Layout.fillWidth: true
                        title: "tag_status"
                        value: root.controller.isActive
                        enabled: !root.controller.isDefaultKind
                        opacity: enabled ? 1 : 0.5
                        onToggled: (on) => root.controller.isActive = on
                    }
                }
            }
            Text {
                objectName: "tagDetail_customersTitle"
                visible: customers.count > 0
                Layout.fillWidth: true
                text: Tr.t("tag_listCustomers")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            QORVCardBase {
                visible: customers.count > 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The list fills the card, so the card's size comes from the form, not the list.
                implicitWidth: 100
                implicitHeight: 100
                getShadow: false
                colorBorder: Theme.border
                ListView {
                    id: customers
                    objectName: "tagDetail_customers"
                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    model: root.controller.customers
                    delegate: Column {
                        id: holder
                        required property var record
                        required property int index
                        width: customers.width
                        QORVItemLine {
                            objectName: "tagDetail_customer_" + holder.index
                            width: parent.width
                            title: holder.record.name ?? ""
                            isShowLeading: false
                            contentPadding: 8
                            margin: 0
                            onTap: root.controller.openCustomer(holder.index)
                        }
                        QORVDivider {
                            width: parent.width
                        }
                    }
                }
            }
            Item {
                visible: customers.count === 0
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            QORVElevatedButton {
                objectName: "tagDetail_save"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                text: root.controller.buttonText
                isLoading: root.controller.isSaving
                onPressed: root.controller.updateTag()
            }
        }
    }
}
