pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ProcessingArea

// One processing area in a form: "Thông tin khu vực" with its name, "Danh sách sản phẩm" with the
// local search, the add button (while the area is active) and the area's product units, then
// the save bar ("Thêm mới khu vực" for a new area, "Cập nhật" for an existing one); the app bar's
// bin deletes the area. "/processing_area_detail" on a phone, where leaving with unsaved changes
// asks first; beside the list on a wide screen, where it shows its hint until an area is tapped
// (the list route asks before leaving there).
FocusScope {
    id: root
    objectName: "processingAreaDetailPage"
    required property ProcessingAreaDetailCtrl controller
    property var routeEntry: null
    readonly property bool placeholder: root.controller.isTabletLayout && root.controller.showDefaultScreen

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    // The back key and the app bar's arrow: the controller leaves at once or asks first.
    QORVBackButton {
        id: guard
        anchors.fill: parent
        focus: true
        content: "processingArea_confirmBack"
        isCustomBack: true
        onCustomBack: root.controller.goBack()

        Rectangle {
            anchors.fill: parent
            color: Theme.scaffoldBackgroundColor
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            QORVBackgroundAppBar {
                objectName: "processingAreaDetail_appBar"
                Layout.fillWidth: true
                title: root.controller.title
                backButton: !root.controller.isTabletLayout
                Item {
                    objectName: "processingAreaDetail_delete"
                    visible: !root.placeholder && root.controller.hasSelectedArea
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
                        objectName: "processingAreaDetail_delete_tap"
                        width: 40
                        height: 40
                        onClicked: {
                            if (TapGuard.accept(parent))
                                root.controller.deleteArea()
                        }
                    }
                }
            }

            Text {
                objectName: "processingAreaDetail_placeholder"
                visible: root.placeholder
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: Tr.t("processingArea_clickAreaToSeeDetail")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }

            ColumnLayout {
                objectName: "processingAreaDetail_form"
                visible: !root.placeholder
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 16
                spacing: 12

                Text {
                    objectName: "processingAreaDetail_infoTitle"
                    text: Tr.t("processingArea_info")
                    Layout.fillWidth: true
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: nameField.implicitHeight + 32
                    radius: 8
                    color: "white"
                    ProcessingAreaNameField {
                        id: nameField
                        objectName: "processingAreaDetail_name"
                        x: 16
                        y: 16
                        width: parent.width - 32
                        value: root.controller.nameText
                        error: root.controller.nameError
                        onValueEdited: (text) => root.controller.nameText = text
                    }
                }
                Text {
                    objectName: "processingAreaDetail_productsTitle"
                    text: Tr.t("processingArea_listProduct")
                    Layout.fillWidth: true
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ProcessingAreaSearch {
                        id: productSearch
                        objectName: "processingAreaDetail_search"
                        Layout.fillWidth: true
                        verticalPadding: 0
                        controllerHasText: root.controller.hasSearchText
                        controllerText: root.controller.searchText
                        onSearched: (text) => root.controller.functionSearch(text)
                    }
                    QORVCreateButton {
                        objectName: "processingAreaDetail_addProduct"
                        visible: root.controller.showAddProductButton
                        onTap: {
                            productSearch.editor.focus = false
                            root.controller.openAddProductBottomSheet()
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ProcessingAreaProductList {
                        id: products
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: Math.min(parent.height, products.contentHeight)
                        controller: root.controller
                    }
                    Text {
                        objectName: "processingAreaDetail_empty"
                        visible: products.count === 0
                        anchors.centerIn: parent
                        width: parent.width - 32
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: Tr.t(root.controller.isSearching ? "processingArea_productNotFound"
                                                               : "processingArea_productEmpty")
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                    }
                    QQC2.BusyIndicator {
                        objectName: "processingAreaDetail_loading"
                        anchors.centerIn: parent
                        visible: root.controller.isLoading
                        running: visible
                    }
                }
            }

            QORVMultiButton {
                objectName: "processingAreaDetail_save"
                visible: !root.placeholder
                Layout.fillWidth: true
                text: root.controller.saveButtonText
                onPressed: root.controller.createUpdateArea()
            }
        }
    }
}
