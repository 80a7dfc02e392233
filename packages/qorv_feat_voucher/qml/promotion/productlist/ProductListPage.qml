import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The product picker of a promotion tier ("Nhóm/Sản phẩm khuyến mại"), a sheet the form opens:
// the search field, the kind radios (product groups or products; a kind can be chosen only while
// nothing of the other kind is ticked), the rows with pull-to-refresh and load-more, and
// "Xác nhận", which closes the sheet with the choice. A refused tick is the controller's message.
QORVBottomSheet {
    id: root
    objectName: "promoProductPicker"

    readonly property ProductListController picker: root.controller as ProductListController
    // The search field's delay switch, as the searching flag stood when the sheet was built:
    // while it is false every change searches at once.
    property bool searchWaits: false
    Component.onCompleted: root.searchWaits = root.picker !== null && root.picker.isSearching

    title: "promotion_getProduct"
    backgroundColor: "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        QORVBuildSearch {
            id: search
            objectName: "promoProductPicker_search"
            Layout.fillWidth: true
            hint: "promotion_inputSearch"
            borderColor: Theme.border
            hasText: root.picker !== null && root.picker.hasSearchText
            isOnline: root.searchWaits
            onSearch: root.picker.functionSearch(search.text)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            QORVRadioButton {
                objectName: "promoProductPicker_groups"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "promotion_productGroup"
                enabled: root.picker !== null && root.picker.canChooseGroups
                opacity: enabled ? 1 : 0.5
                selected: root.picker !== null && root.picker.productType === 0
                onTap: root.picker.chooseType(0)
            }
            QORVRadioButton {
                objectName: "promoProductPicker_products"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "promotion_product"
                enabled: root.picker !== null && root.picker.canChooseProducts
                opacity: enabled ? 1 : 0.5
                selected: root.picker !== null && root.picker.productType === 1
                onTap: root.picker.chooseType(1)
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            QORVSmartRefresher {
                id: refresher
                anchors.fill: parent
                enablePullUp: true
                refreshing: root.picker !== null && root.picker.isRefreshing
                loadingMore: root.picker !== null && root.picker.isLoadingMore
                onRefresh: root.picker.onRefresh()
                onLoadMore: root.picker.onLoadMore()
                ListView {
                    id: rows
                    objectName: "promoProductPicker_rows"
                    anchors.fill: parent
                    clip: true
                    model: root.picker ? root.picker.rows : null
                    footer: Item {
                        width: rows.width
                        height: 12
                    }
                    delegate: Item {
                        id: row
                        required property int index
                        required property bool isGroup
                        required property string name
                        required property string unitText
                        required property string priceText
                        required property bool checked
                        objectName: "promoProductPicker_row_" + row.index
                        width: rows.width
                        height: Math.max(52, texts.implicitHeight + 16)
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 4
                            anchors.rightMargin: 8
                            spacing: 4
                            QQC2.CheckBox {
                                objectName: "promoProductPicker_row_" + row.index + "_box"
                                checked: row.checked
                                Material.accent: Theme.appPrimaryColor
                                onClicked: {
                                    checked = Qt.binding(() => row.checked)
                                    root.picker.toggleRow(row.index)
                                }
                            }
                            ColumnLayout {
                                id: texts
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    Layout.fillWidth: true
                                    text: row.name
                                    wrapMode: Text.Wrap
                                    color: Theme.textOnSurface
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 15
                                    font.weight: Font.Bold
                                }
                                Text {
                                    objectName: "promoProductPicker_row_" + row.index + "_unit"
                                    Layout.fillWidth: true
                                    visible: !row.isGroup && row.unitText.length > 0
                                    text: row.unitText
                                    color: Theme.textSecondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 13
                                }
                                Text {
                                    objectName: "promoProductPicker_row_" + row.index + "_price"
                                    Layout.fillWidth: true
                                    visible: !row.isGroup
                                    text: row.priceText
                                    color: Theme.textSecondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 13
                                }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            anchors.leftMargin: 48
                            onClicked: root.picker.toggleRow(row.index)
                        }
                        QORVDivider {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                        }
                    }
                }
            }
            QORVListEmpty {
                objectName: "promoProductPicker_empty"
                anchors.centerIn: parent
                width: parent.width
                visible: rows.count === 0
                message: "promotion_noneProduct"
            }
        }
        QORVBackConfirmButton {
            objectName: "promoProductPicker_buttons"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            isShowSkip: false
            applyText: "promotion_confirm"
            onApply: root.picker.confirm()
        }
    }
}
