import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// "/product_topping_detail", the topping-group pane of the management page on a tablet or
// desktop, and the body of the product form's quick-add sheet (`isBottomSheet`: no app bar, a
// white background). A new group shows the form card alone; a loaded one the tabs "Thông tin"
// (the form) and "Liên kết" (the products that use it), and the bin in the app bar. A group that
// could not be read shows the failure with a retry instead of a form that would save it wrongly.
Item {
    id: root
    objectName: "productToppingDetailPage"
    required property ProductToppingDetailCtrl controller
    property bool isBottomSheet: false
    property var routeEntry: null

    readonly property bool editMode: !root.controller.isCreate

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: root.isBottomSheet ? "white" : Theme.scaffoldBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "productToppingDetail_appBar"
            visible: !root.isBottomSheet
            Layout.fillWidth: true
            title: root.controller.title
            backButton: !root.controller.isTabletLayout

            Item {
                objectName: "productToppingDetail_delete"
                visible: root.editMode && root.controller.canDelete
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
                    objectName: "productToppingDetail_delete_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.controller.deleteToppingGroup()
                    }
                }
            }
        }
        QQC2.TabBar {
            id: tabs
            objectName: "productToppingDetail_tabs"
            visible: root.editMode && !root.controller.loadFailed
            Layout.fillWidth: true
            currentIndex: root.controller.currentTab
            onCurrentIndexChanged: root.controller.currentTab = tabs.currentIndex
            QQC2.TabButton {
                objectName: "productToppingDetail_tabInfo"
                text: Tr.t("productTopping_infor")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.capitalization: Font.MixedCase
            }
            QQC2.TabButton {
                objectName: "productToppingDetail_tabLinks"
                text: Tr.t("productTopping_productLink")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.capitalization: Font.MixedCase
            }
        }
        BaseGetWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            loadingStyle: BaseGetWidget.LoadingStyle.None

            QORVLoadFailed {
                objectName: "productToppingDetail_loadFailed"
                visible: root.controller.loadFailed
                anchors.centerIn: parent
                width: parent.width
                onRetry: root.controller.reload()
            }
            ToppingGroupForm {
                objectName: "toppingGroupForm"
                anchors.fill: parent
                visible: !root.controller.loadFailed && (!root.editMode || root.controller.currentTab === 0)
                controller: root.controller
                isBottomSheet: root.isBottomSheet
            }
            ToppingProductLinks {
                objectName: "toppingProductLinks"
                anchors.fill: parent
                visible: !root.controller.loadFailed && root.editMode && root.controller.currentTab === 1
                controller: root.controller
            }
        }
    }
}
