pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The customer and supplier search: the search field beside a round "+" button (the customer
// pages), then the records with pull-to-refresh and load-more. A tap on a record closes the sheet
// with it. Goes inside a bottom sheet; BottomSheetListSearchController::open shows it.
Item {
    id: root
    objectName: "bottomSheetListSearch"
    required property BottomSheetListSearchController controller

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "bottomSheetListSearch_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                hasText: root.controller.hasSearchText
                onSearch: root.controller.search(search.text)
            }
            Rectangle {
                objectName: "bottomSheetListSearch_add"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                color: Theme.appPrimaryColor
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("../inputs/icons/add.svg")
                    color: "white"
                    size: 22
                }
                MouseArea {
                    objectName: "bottomSheetListSearch_add_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.controller.addCustomer()
                    }
                }
            }
        }

        QORVSmartRefresher {
            Layout.fillWidth: true
            Layout.fillHeight: true
            enablePullUp: true
            refreshing: root.controller.isRefreshing
            loadingMore: root.controller.isLoadingMore
            onRefresh: root.controller.refresh()
            onLoadMore: root.controller.loadMore()

            ListView {
                id: list
                objectName: "bottomSheetListSearch_list"
                anchors.fill: parent
                clip: true
                model: root.controller.customers
                delegate: Item {
                    id: row
                    required property var record
                    required property int index
                    width: list.width
                    height: 60
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 12
                        QORVIcon {
                            source: Qt.resolvedUrl("icons/person.svg")
                            color: Theme.appPrimaryColor
                            size: 24
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "bottomSheetListSearch_name_" + row.index
                                Layout.fillWidth: true
                                text: row.record.name
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.bold: true
                                elide: Text.ElideRight
                            }
                            Text {
                                visible: text.length > 0
                                Layout.fillWidth: true
                                text: row.record.phoneNumber
                                color: Theme.textHint
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                elide: Text.ElideRight
                            }
                        }
                    }
                    QORVDivider {
                        anchors.bottom: parent.bottom
                        width: parent.width
                    }
                    MouseArea {
                        objectName: "bottomSheetListSearch_tap_" + row.index
                        anchors.fill: parent
                        onClicked: root.controller.choose(row.index)
                    }
                }
            }
        }
    }
}
