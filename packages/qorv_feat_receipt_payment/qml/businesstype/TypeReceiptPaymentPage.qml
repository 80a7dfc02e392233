pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ReceiptPayment

// The business-type picker ("Phân loại"): the search with the pencil (rename) and "+" (add)
// beside it, the store's types of the entry's kind each with its radio, and "Xác nhận", which
// closes the picker with the chosen type.
QORVBottomSheet {
    id: root
    objectName: "typeReceiptPaymentPage"
    readonly property TypeReceiptPaymentCtrl ctrl: root.controller as TypeReceiptPaymentCtrl

    title: "receiptPayment_type"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: root.ctrl !== null

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "typeReceiptPayment_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hint: "receiptPayment_hintSearch"
                hasText: root.ctrl?.hasSearchText ?? false
                onSearch: root.ctrl.functionSearch(search.text)
            }
            QORVSquareIconButton {
                objectName: "typeReceiptPayment_rename"
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/edit.svg")
                    color: "white"
                    size: 20
                }
                onTap: root.ctrl.openRenameList()
            }
            QORVSquareIconButton {
                objectName: "typeReceiptPayment_add"
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/add.svg")
                    color: "white"
                    size: 22
                }
                onTap: root.ctrl.openAddition()
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "typeReceiptPayment_refresher"
                anchors.fill: parent
                enablePullUp: true
                refreshing: root.ctrl?.isRefreshing ?? false
                loadingMore: root.ctrl?.isLoadingMore ?? false
                onRefresh: root.ctrl.onRefresh()
                onLoadMore: root.ctrl.onLoadMore()

                ListView {
                    id: list
                    objectName: "typeReceiptPayment_list"
                    anchors.fill: parent
                    clip: true
                    model: root.ctrl?.rows ?? null
                    delegate: Item {
                        id: row
                        required property var record
                        required property int index
                        objectName: "typeReceiptPayment_row_" + row.index
                        width: list.width
                        implicitHeight: Math.max(48, name.implicitHeight + 16)

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 4
                            Text {
                                id: name
                                objectName: "typeReceiptPayment_name_" + row.index
                                Layout.fillWidth: true
                                text: row.record.name ?? ""
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: Theme.textBody
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                            }
                            Item {
                                objectName: "typeReceiptPayment_radio_" + row.index
                                readonly property bool chosen: row.record.chosen === true
                                Layout.preferredWidth: 44
                                Layout.preferredHeight: 44
                                QORVIcon {
                                    anchors.centerIn: parent
                                    glyph: parent.chosen ? "radio_checked" : "radio_unchecked"
                                    color: parent.chosen ? Theme.appPrimaryColor : Theme.controlInactive
                                }
                                MouseArea {
                                    objectName: "typeReceiptPayment_radio_" + row.index + "_tap"
                                    anchors.fill: parent
                                    onClicked: root.ctrl.selectBusinessType(row.index)
                                }
                            }
                        }
                        QORVDivider {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                        }
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "typeReceiptPayment_confirm"
            Layout.fillWidth: true
            Layout.margins: 8
            Layout.preferredHeight: 48
            text: "receiptPayment_confirm"
            onPressed: root.ctrl.confirm()
        }
    }
}
