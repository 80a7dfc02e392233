pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Employee

// One role: its code, its name and its permission tree, with "Nhân bản" and "Thêm mới" /
// "Cập nhật" at the bottom; the app bar's bin deletes a role of the store. A built-in role shows
// read-only. Before a role is chosen (a tablet or desktop) only the prompt shows.
// "/permission_detail" on a phone; the right-hand column of the staff frame on a wider window.
FocusScope {
    id: root
    objectName: "permissionDetailPage"
    required property PermissionDetailCtrl controller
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
            objectName: "permissionDetail_appBar"
            Layout.fillWidth: true
            title: root.controller.title
            backButton: !root.controller.isTabletLayout
            Item {
                objectName: "permissionDetail_delete"
                visible: root.controller.isExisting && root.controller.isEditable
                implicitWidth: 48
                implicitHeight: 40
                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.cardThemeColor
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/delete.svg")
                        color: Theme.appPrimaryColor
                        size: 20
                    }
                }
                MouseArea {
                    objectName: "permissionDetail_delete_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.controller.deletePermission()
                    }
                }
            }
        }
        Item {
            visible: !root.controller.hasRole
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                objectName: "permissionDetail_empty"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Tr.t("permission_empty")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
        Rectangle {
            objectName: "permissionDetail_alert"
            visible: root.controller.isExisting && root.controller.isEditable
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            color: Theme.bannerSurface
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                QORVIcon {
                    source: Qt.resolvedUrl("icons/info.svg")
                    color: Theme.appPrimaryColor
                    size: 20
                }
                Text {
                    Layout.fillWidth: true
                    text: Tr.t("permission_alert")
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.appPrimaryColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
        }
        ColumnLayout {
            visible: root.controller.hasRole
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 8
            StaffTextField {
                objectName: "permissionDetail_code"
                Layout.fillWidth: true
                label: "permission_code"
                hint: "permission_hintCodePermission"
                required: true
                value: root.controller.codeText
                error: root.controller.codeError
                onValueEdited: (text) => root.controller.codeText = text
            }
            StaffTextField {
                objectName: "permissionDetail_name"
                Layout.fillWidth: true
                label: "permission_name"
                hint: "permission_hintNamePermission"
                required: true
                value: root.controller.nameText
                error: root.controller.nameError
                onValueEdited: (text) => root.controller.nameText = text
            }
        }
        ListView {
            id: tree
            objectName: "permissionDetail_tree"
            visible: root.controller.hasRole
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            leftMargin: 8
            rightMargin: 8
            bottomMargin: 8
            model: root.controller.permissionTree
            delegate: PermissionItem {
                id: item
                objectName: "permissionItem_" + item.index
                width: tree.width - 16
                onGroupTapped: root.controller.onTapParent(item.index)
                onChildTapped: (child) => root.controller.onTapChild(item.index, child)
                onRowTapped: root.controller.toggleCollapsed(item.index)
            }
        }
        Rectangle {
            visible: root.controller.hasRole && (root.controller.isExisting || root.controller.isEditable)
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            color: "white"
            RowLayout {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 8
                QORVElevatedButton {
                    id: duplicate
                    objectName: "permissionDetail_duplicate"
                    visible: root.controller.isExisting
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: Tr.t("permission_duplicate")
                    color: "white"
                    textColor: Theme.appPrimaryColor
                    isBorder: true
                    onPressed: root.controller.duplicatePermission()
                }
                QORVElevatedButton {
                    id: saveButton
                    objectName: "permissionDetail_save"
                    visible: root.controller.isEditable
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: Tr.t(root.controller.saveText)
                    color: Theme.appPrimaryColor
                    isLoading: root.controller.isSaving
                    onPressed: root.controller.save()
                }
            }
        }
    }
}
