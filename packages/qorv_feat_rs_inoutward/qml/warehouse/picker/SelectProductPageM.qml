pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The phone picker: app bar, the search bar while shown, the group tabs, the grid and, while
// lines are chosen, the continue bar with their count and total.
FocusScope {
    id: root
    objectName: "selectProductPageM"
    required property SelectProductWarehouseCtrl controller

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PickerAppBar {
            objectName: "selectProduct_appBar"
            Layout.fillWidth: true
            controller: root.controller
        }
        QORVBuildSearch {
            objectName: "selectProduct_search"
            visible: root.controller.isShowSearch
            Layout.fillWidth: true
            Layout.margins: 8
            borderColor: Theme.border
            borderRadius: 8
            onSearch: root.controller.search(text)
        }
        ListView {
            objectName: "selectProduct_tabs"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            orientation: ListView.Horizontal
            clip: true
            spacing: 4
            model: root.controller.groupNames
            delegate: Item {
                id: tab
                required property string modelData
                required property int index
                readonly property bool current: root.controller.groupIndex === tab.index
                objectName: "selectProduct_tab_" + index
                width: tabText.implicitWidth + 24
                height: 44
                Text {
                    id: tabText
                    anchors.centerIn: parent
                    text: tab.modelData
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: tab.current ? Font.Bold : Font.Normal
                    color: tab.current ? Theme.appPrimaryColor : Theme.textSecondary
                }
                Rectangle {
                    visible: tab.current
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Theme.appPrimaryColor
                }
                MouseArea {
                    objectName: "selectProduct_tab_" + tab.index + "_tap"
                    anchors.fill: parent
                    onClicked: root.controller.selectGroup(tab.index)
                }
            }
        }
        ProductGrid {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
        }
        Rectangle {
            objectName: "selectProduct_continue"
            visible: root.controller.selectedCount > 0
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.preferredHeight: 40
            radius: 8
            color: Theme.appPrimaryColor
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                Item {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/cart.svg")
                        color: "white"
                        size: 22
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: 16
                        height: 16
                        radius: 8
                        color: Theme.error
                        Text {
                            objectName: "selectProduct_count"
                            anchors.centerIn: parent
                            text: root.controller.selectedCount
                            color: "white"
                            font.pixelSize: 10
                        }
                    }
                }
                Text {
                    objectName: "selectProduct_total"
                    Layout.fillWidth: true
                    text: Currency.foreign(root.controller.totalAmount) + " " + Tr.t("bills_vnd")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
                Text {
                    text: Tr.t("rsInoutward_configContinue")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                }
            }
            MouseArea {
                objectName: "selectProduct_continue_tap"
                anchors.fill: parent
                onClicked: {
                    if (TapGuard.accept(parent))
                        root.controller.goToCreateWarehouse()
                }
            }
        }
    }
}
