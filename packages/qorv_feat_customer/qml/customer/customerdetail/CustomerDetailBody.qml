import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The customer detail: the app bar (its "more" icon opens the action menu of an existing customer,
// online), then either the hint of an empty wide pane or the tabs (general, card, history), their
// pages and the bottom bar ("Thêm" / "Cập nhật", and on a phone "Huỷ bỏ"). The phone and the wide
// layout differ only in the back button, the cancel button, the type box and the empty pane.
Item {
    id: root
    objectName: "customerDetailBody"
    required property CustomerDetailCtrl controller
    property bool wide: false
    // The screen's navigation entry: the history's controller closes with it.
    property var routeEntry: null

    readonly property var tabs: {
        const list = [{ key: "customerDetail_generalInfor", page: 0 }]
        if (!root.controller.isSupplier)
            list.push({ key: "customerDetail_moreInfor", page: 1 })
        if (root.controller.showHistory)
            list.push({ key: "customerDetail_historyCard", page: 2 })
        return list
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "customerDetail_appBar"
            Layout.fillWidth: true
            title: Tr.t(root.controller.title)
            backButton: !root.wide
            Item {
                objectName: "customerDetail_more"
                visible: root.controller.showMenu && !root.controller.isEmptyPane
                width: 48
                height: 48
                QORVIcon {
                    anchors.centerIn: parent
                    source: "qrc:/Qorv/Customer/qml/customer/customerdetail/icons/more_vert.svg"
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.controller.openMenu()
                }
            }
        }

        Item {
            visible: root.controller.isEmptyPane
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                objectName: "customerDetail_emptyPane"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Tr.t("customer_viewDetailCustomer")
                color: Theme.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
        }

        Rectangle {
            visible: !root.controller.isEmptyPane && !root.controller.isSupplier
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            color: "white"
            QQC2.TabBar {
                id: bar
                objectName: "customerDetail_tabBar"
                anchors.fill: parent
                implicitWidth: 0
                currentIndex: root.tabs.findIndex(t => t.page === root.controller.tabIndex)
                background: Rectangle {
                    color: "white"
                }
                Repeater {
                    model: root.tabs
                    delegate: QQC2.TabButton {
                        id: tab
                        required property var modelData
                        required property int index
                        objectName: "customerDetail_tab_" + tab.modelData.page
                        height: bar.height
                        // The tabs share the bar; a title longer than its share widens its
                        // tab, and the bar then scrolls.
                        width: Math.max(bar.width / Math.max(1, root.tabs.length), titleWidth.advanceWidth + 24)
                        leftPadding: 12
                        rightPadding: 12
                        text: Tr.t(tab.modelData.key)
                        TextMetrics {
                            id: titleWidth
                            text: tab.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                        }
                        contentItem: Text {
                            text: tab.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: tab.checked ? Theme.appPrimaryColor : Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: tab.checked ? Font.Bold : Font.Normal
                        }
                        onClicked: root.controller.tabIndex = tab.modelData.page
                    }
                }
            }
        }

        StackLayout {
            visible: !root.controller.isEmptyPane
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.controller.tabIndex

            CustomerGeneralTab {
                id: general
                controller: root.controller
                wide: root.wide
            }
            CustomerCardTab {
                controller: root.controller
            }
            Loader {
                objectName: "customerDetail_historyTab"
                // Made when its tab shows, for the customer on display.
                active: root.controller.showHistory && root.controller.tabIndex === 2
                sourceComponent: TransactionHistory {
                    customerId: root.controller.customerId
                    holder: root.routeEntry
                }
            }
        }

        QORVMultiButton {
            objectName: "customerDetail_bottomBar"
            visible: !root.controller.isEmptyPane && !root.controller.isOffline
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            text: root.controller.isEdit ? "customerDetail_update" : "customerDetail_add"
            isShowSecond: !root.wide
            secondText: "customerDetail_cancel"
            onPressed: {
                root.forceActiveFocus()
                Qt.inputMethod.hide()
                root.controller.importCustomer()
            }
            onSecond: root.controller.cancel()
        }
    }

    Connections {
        target: root.controller
        function onValidationFailed() {
            root.controller.tabIndex = 0
            general.validate()
        }
    }
}
