import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// "Áp dụng voucher": to which member-card kinds or customers a simple voucher applies. From the
// top: the search field (every change searches at once), "Áp dụng cho" with its two options,
// the list's title, the select-all row (with "ticked / total" while it is in use), the rows with
// pull-to-refresh and load-more, and "Lưu". Shown as a sheet (it closes with true after a save)
// or as the page of "/voucher_apply" (its close button goes back; after a save the controller
// leaves the page).
Item {
    id: root
    objectName: "applyVoucherPage"

    required property ApplyVoucherCtrl controller
    property var routeEntry: null
    // Set by the overlay when shown as a sheet.
    property int sheetId: 0

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    // As a page, the sheet stands on the page's background.
    Rectangle {
        anchors.fill: parent
        visible: root.sheetId === 0
        color: Theme.scaffoldBackgroundColor
    }

    QORVBottomSheet {
        id: sheet
        sheetId: root.sheetId
        controller: root.controller
        title: "voucher_applyVoucher"

        onCloseRequested: (result) => Router.back(result)

        Connections {
            target: root.controller
            function onFinished() {
                sheet.close(true)
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 8
            spacing: 6

            QORVBuildSearch {
                id: search
                objectName: "applyVoucher_search"
                Layout.fillWidth: true
                hint: "promotion_inputSearch"
                borderColor: Theme.border
                // No pause is waited for: every change searches.
                isOnline: false
                hasText: root.controller.hasSearchText
                onSearch: root.controller.functionSearch(search.text)
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: Tr.t("voucher_applyFor")
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                QORVRadioButton {
                    objectName: "applyVoucher_cardKinds"
                    Layout.fillWidth: true
                    padding: 4
                    label: "voucher_customerCard"
                    selected: root.controller.applyForType === 1
                    onTap: root.controller.changeApplyForType(1)
                }
                QORVRadioButton {
                    objectName: "applyVoucher_customers"
                    Layout.fillWidth: true
                    padding: 4
                    label: "voucher_selectCustomer"
                    selected: root.controller.applyForType === 2
                    onTap: root.controller.changeApplyForType(2)
                }
            }

            Text {
                objectName: "applyVoucher_listTitle"
                Layout.fillWidth: true
                text: root.controller.listTitle
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            Item {
                objectName: "applyVoucher_selectAll"
                Layout.fillWidth: true
                implicitHeight: 40
                RowLayout {
                    anchors.fill: parent
                    spacing: 4
                    QQC2.CheckBox {
                        id: allBox
                        objectName: "applyVoucher_selectAll_box"
                        checked: root.controller.selectAllChecked
                        Material.accent: Theme.appPrimaryColor
                        // The controller owns the value.
                        onClicked: {
                            allBox.checked = Qt.binding(() => root.controller.selectAllChecked)
                            root.controller.toggleSelectAll()
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("voucher_selectAll")
                        color: Theme.textOnSurface
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    Text {
                        objectName: "applyVoucher_counter"
                        Layout.rightMargin: 8
                        visible: root.controller.selectAllSet
                        text: root.controller.counterText
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    onClicked: root.controller.toggleSelectAll()
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                QORVSmartRefresher {
                    anchors.fill: parent
                    enablePullUp: true
                    refreshing: root.controller.isRefreshing
                    loadingMore: root.controller.isLoadingMore
                    onRefresh: root.controller.onRefresh()
                    onLoadMore: root.controller.onLoadMore()
                    ListView {
                        id: rows
                        objectName: "applyVoucher_rows"
                        anchors.fill: parent
                        clip: true
                        spacing: 4
                        model: root.controller.rows
                        delegate: ApplyVoucherRow {
                            id: row
                            required property int index
                            objectName: "applyVoucher_row_" + row.index
                            width: rows.width
                            showDivider: row.index < rows.count - 1
                            onTapped: root.controller.toggleItem(row.index)
                        }
                    }
                }
                QORVListEmpty {
                    objectName: "applyVoucher_empty"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: rows.count === 0
                    message: root.controller.emptyText
                    translate: false
                }
            }

            QORVBackConfirmButton {
                objectName: "applyVoucher_save"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                isShowSkip: false
                applyText: "voucher_save"
                onApply: root.controller.applyVoucher()
            }
        }
    }
}
