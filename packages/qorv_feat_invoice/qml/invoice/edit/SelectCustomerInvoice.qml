pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// "Chọn khách hàng": the search field with the add button, then the store's customers (name and
// phone) with pull-to-refresh and load-more. A row closes the sheet with that customer; the add
// button opens the customer screens and reads the list again when they close.
QORVBottomSheet {
    id: root
    objectName: "selectCustomerInvoice"

    readonly property SelectCustomerInvoiceController picker: root.controller as SelectCustomerInvoiceController

    isMiniSize: true

    ColumnLayout {
        width: parent ? parent.width : 360
        height: root.geometry.floating ? 360 : (Window.window ? Window.window.height / 2 - 60 : 360)
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "selectCustomerInvoice_search"
                Layout.fillWidth: true
                hint: "order_hintSearch"
                borderColor: Theme.border
                onSearch: {
                    root.picker.searchText = search.text
                    root.picker.functionSearchCustomer()
                }
            }
            Rectangle {
                objectName: "selectCustomerInvoice_add"
                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                color: Theme.appPrimaryColor
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/add.svg")
                    color: "white"
                    size: 22
                }
                MouseArea {
                    objectName: "selectCustomerInvoice_add_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.picker.addCustomer()
                    }
                }
            }
        }

        QORVSmartRefresher {
            objectName: "selectCustomerInvoice_refresher"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enablePullUp: true
            refreshing: root.picker !== null && root.picker.isFetching
            onRefresh: root.picker.onRefreshCustomer()
            onLoadMore: root.picker.onLoadMoreCustomer()

            ListView {
                id: list
                objectName: "selectCustomerInvoice_list"
                anchors.fill: parent
                clip: true
                spacing: 8
                model: root.picker ? root.picker.customers : null
                delegate: Item {
                    id: row
                    required property int index
                    required property var record
                    objectName: "selectCustomerInvoice_row_" + index
                    width: list.width
                    implicitHeight: 52
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 10
                        Rectangle {
                            implicitWidth: 36
                            implicitHeight: 36
                            radius: 18
                            color: Theme.surfaceAccentSoft
                            QORVIcon {
                                anchors.centerIn: parent
                                source: Qt.resolvedUrl("icons/person.svg")
                                color: Theme.appPrimaryColor
                                size: 20
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "selectCustomerInvoice_row_" + row.index + "_name"
                                Layout.fillWidth: true
                                text: row.record.name
                                color: Theme.textPrimary
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.weight: Font.Medium
                            }
                            Text {
                                objectName: "selectCustomerInvoice_row_" + row.index + "_phone"
                                Layout.fillWidth: true
                                text: row.record.phoneNumber
                                color: Theme.textSecondary
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                        }
                    }
                    MouseArea {
                        objectName: "selectCustomerInvoice_row_" + row.index + "_tap"
                        anchors.fill: parent
                        onClicked: root.close(root.picker.customerAt(row.index))
                    }
                }
            }
        }
    }
}
