import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// "Áp dụng khuyến mại", the sheet the promotion detail's menu opens: the search field (searching
// at every change), the target radios (member-card kinds or customers), the select-all box, the
// rows with pull-to-refresh and load-more, and "Xác nhận", which sends what changed. The sheet's
// close button discards the choices. Only binds and forwards.
QORVBottomSheet {
    id: root
    objectName: "promotionApplySheet"

    readonly property PromotionApplyController apply: root.controller as PromotionApplyController
    // The search field's delay switch, as the searching flag stood when the sheet was built: it is
    // false when the sheet opens, so every change of the text searches at once.
    property bool searchWaits: false
    Component.onCompleted: root.searchWaits = root.apply !== null && root.apply.isSearching

    title: "promotion_promotionApply"
    backgroundColor: "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        QORVBuildSearch {
            id: search
            objectName: "promotionApply_search"
            Layout.fillWidth: true
            hint: "promotion_inputSearch"
            borderColor: Theme.border
            hasText: root.apply !== null && root.apply.hasSearchText
            isOnline: root.searchWaits
            onSearch: root.apply.functionSearch(search.text)
        }
        Text {
            Layout.fillWidth: true
            text: Tr.t("promotion_applyBy")
            color: Theme.textOnSurface
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Bold
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            QORVRadioButton {
                objectName: "promotionApply_cards"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "promotion_customerCard"
                selected: root.apply !== null && root.apply.applyType === 1
                onTap: root.apply.chooseApplyType(1)
            }
            QORVRadioButton {
                objectName: "promotionApply_customers"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "promotion_selectCustomer"
                selected: root.apply !== null && root.apply.applyType === 2
                onTap: root.apply.chooseApplyType(2)
            }
        }
        Text {
            Layout.fillWidth: true
            text: Tr.t("promotion_applyListBy")
            color: Theme.textOnSurface
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Bold
        }
        CheckRow {
            objectName: "promotionApply_selectAll"
            Layout.fillWidth: true
            text: "promotion_selectAll"
            checked: root.apply !== null && root.apply.isCheckAll
            onToggled: root.apply.checkAll()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            QORVSmartRefresher {
                id: refresher
                anchors.fill: parent
                visible: root.apply !== null && !root.apply.isLoading
                enablePullUp: true
                refreshing: root.apply !== null && root.apply.isRefreshing
                loadingMore: root.apply !== null && root.apply.isLoadingMore
                onRefresh: root.apply.onRefresh()
                onLoadMore: root.apply.onLoadMore()
                ListView {
                    id: rows
                    objectName: "promotionApply_rows"
                    anchors.fill: parent
                    clip: true
                    model: root.apply ? root.apply.rows : null
                    footer: Item {
                        width: rows.width
                        height: 12
                    }
                    delegate: Item {
                        id: row
                        required property int index
                        required property string title
                        required property string subtitle
                        required property bool checked
                        objectName: "promotionApply_row_" + row.index
                        width: rows.width
                        height: Math.max(52, texts.implicitHeight + 16)
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 4
                            anchors.rightMargin: 8
                            spacing: 4
                            QQC2.CheckBox {
                                objectName: "promotionApply_row_" + row.index + "_box"
                                checked: row.checked
                                Material.accent: Theme.appPrimaryColor
                                onClicked: {
                                    checked = Qt.binding(() => row.checked)
                                    root.apply.toggleRow(row.index)
                                }
                            }
                            ColumnLayout {
                                id: texts
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    objectName: "promotionApply_row_" + row.index + "_title"
                                    Layout.fillWidth: true
                                    text: row.title
                                    wrapMode: Text.Wrap
                                    color: Theme.textOnSurface
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 15
                                    font.weight: Font.Bold
                                }
                                Text {
                                    objectName: "promotionApply_row_" + row.index + "_subtitle"
                                    Layout.fillWidth: true
                                    visible: row.subtitle.length > 0
                                    text: row.subtitle
                                    color: Theme.textSecondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 13
                                }
                            }
                        }
                        MouseArea {
                            objectName: "promotionApply_row_" + row.index + "_tap"
                            anchors.fill: parent
                            anchors.leftMargin: 48
                            onClicked: root.apply.toggleRow(row.index)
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
                objectName: "promotionApply_empty"
                anchors.centerIn: parent
                width: parent.width
                visible: rows.count === 0 && root.apply !== null && !root.apply.isLoading
                message: "promotion_noneCustomer"
            }
            QQC2.BusyIndicator {
                objectName: "promotionApply_loading"
                anchors.centerIn: parent
                running: root.apply !== null && root.apply.isLoading
                visible: running
                Material.accent: Theme.appPrimaryColor
            }
        }
        QORVBackConfirmButton {
            objectName: "promotionApply_buttons"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            isShowSkip: false
            applyText: "promotion_confirm"
            enabled: root.apply !== null && !root.apply.isApplying
            onApply: root.apply.applyVoucher()
        }
    }
}
