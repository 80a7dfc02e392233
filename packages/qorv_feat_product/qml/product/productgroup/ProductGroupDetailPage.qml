pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// One product group in a form: its name ("Tên danh mục", required) and description, and the button
// that adds ("Thêm") or saves ("Lưu") it. "/library_detail" on a phone (the back arrow leaves
// without saving), the form pane on a tablet or desktop; the title bar reads "Thêm nhóm sản phẩm"
// or "Chỉnh sửa danh mục", with the bin of a loaded group while "0404" is granted. Inside a sheet
// (`isBottomSheet`) there is no title bar, the background is white and the page is as tall as its
// content. A group that could not be read shows the failure with a retry instead of the form.
FocusScope {
    id: root
    objectName: "productGroupDetailPage"
    required property ProductGroupDetailCtrl controller
    property bool isBottomSheet: false
    property var routeEntry: null
    // A sheet's form may go a moment before its page: the bindings wait for none then.
    readonly property bool ready: root.controller !== null

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: root.isBottomSheet ? "white" : Theme.scaffoldBackgroundColor
    }
    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: 0

            QORVBackgroundAppBar {
                objectName: "productGroupDetail_appBar"
                visible: !root.isBottomSheet
                Layout.fillWidth: true
                title: root.ready ? root.controller.title : ""
                backButton: root.ready && !root.controller.isTabletLayout
                Item {
                    objectName: "productGroupDetail_delete"
                    visible: root.ready && root.controller.canDelete
                    implicitWidth: 47
                    implicitHeight: 40
                    Rectangle {
                        width: 35
                        height: 35
                        radius: 17.5
                        anchors.centerIn: parent
                        color: "white"
                        QORVIcon {
                            anchors.centerIn: parent
                            source: Qt.resolvedUrl("icons/delete.svg")
                            color: Theme.appPrimaryColor
                            size: 20
                        }
                    }
                    MouseArea {
                        objectName: "productGroupDetail_delete_tap"
                        anchors.fill: parent
                        onClicked: {
                            if (TapGuard.accept(parent))
                                root.controller.deleteProductGroup()
                        }
                    }
                }
            }

            QORVLoadFailed {
                objectName: "productGroupDetail_loadFailed"
                visible: root.ready && root.controller.loadFailed
                Layout.fillWidth: true
                Layout.fillHeight: !root.isBottomSheet
                onRetry: root.controller.reload()
            }

            Rectangle {
                objectName: "productGroupDetail_card"
                visible: root.ready && !root.controller.loadFailed
                Layout.fillWidth: true
                Layout.margins: root.isBottomSheet ? 8 : 16
                implicitHeight: fields.implicitHeight + 32
                radius: 8
                color: "white"
                border.width: root.isBottomSheet ? 1 : 0
                border.color: Theme.border

                ColumnLayout {
                    id: fields
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 16
                    ProductGroupField {
                        id: nameField
                        objectName: "productGroupDetail_name"
                        Layout.fillWidth: true
                        label: "productGroupDetail_nameProductGroup"
                        hint: "productGroupDetail_hintProductGroupName"
                        required: true
                        value: root.ready ? root.controller.nameText : ""
                        error: root.ready ? root.controller.nameError : ""
                        nextNode: descriptionField.editor
                        onValueEdited: (text) => root.controller.nameText = text
                    }
                    ProductGroupField {
                        id: descriptionField
                        objectName: "productGroupDetail_description"
                        Layout.fillWidth: true
                        label: "productGroupDetail_description"
                        hint: "productGroupDetail_hintProductGroupDescription"
                        action: QORVInputTextModel.Done
                        value: root.ready ? root.controller.descriptionText : ""
                        onValueEdited: (text) => root.controller.descriptionText = text
                        // The keyboard's done saves at once, without the button's tap guard.
                        onSubmitted: root.controller.saveProductGroup()
                    }
                }
            }

            Item {
                visible: !root.isBottomSheet
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            QORVElevatedButton {
                objectName: "productGroupDetail_save"
                visible: root.ready && !root.controller.loadFailed
                Layout.fillWidth: true
                Layout.leftMargin: root.isBottomSheet ? 8 : 16
                Layout.rightMargin: root.isBottomSheet ? 8 : 16
                Layout.topMargin: 8
                Layout.bottomMargin: 16
                Layout.preferredHeight: 44
                text: root.ready ? root.controller.saveButtonText : ""
                color: Theme.appPrimaryColor
                onPressed: root.controller.saveProductGroup()
            }
        }
    }
}
