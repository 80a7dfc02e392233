pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Employee

// The roles of the current store: the search field with the add button, then one card per
// role (its name in bold, its code in grey) with pull-to-refresh and load-more, or "Không có vai
// trò". The frame's roles tab on a phone; the middle column on a tablet or desktop, with its
// own app bar.
Rectangle {
    id: root
    objectName: "permissionPage"
    required property PermissionCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "permissionList_appBar"
            visible: root.controller.isTabletLayout
            Layout.fillWidth: true
            title: root.controller.title
            backButton: false
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "permissionList_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hint: "permission_hintSearch"
                hasText: root.controller.hasSearchText
                onSearch: root.controller.functionSearch(search.text)
                Component.onCompleted: search.text = root.controller.searchText
            }
            QORVSquareIconButton {
                objectName: "permissionList_add"
                onTap: root.controller.addRole()
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/add.svg")
                    color: "white"
                    size: 22
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "permissionList_refresher"
                anchors.fill: parent
                visible: list.count > 0
                enablePullUp: true
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "permissionList_list"
                    anchors.fill: parent
                    clip: true
                    spacing: 8
                    topMargin: 4
                    bottomMargin: 8
                    leftMargin: 8
                    rightMargin: 8
                    model: root.controller.roles
                    delegate: QORVCardBase {
                        id: card
                        required property var record
                        required property int index
                        objectName: "permissionCard_" + card.index
                        width: list.width - 16
                        height: texts.implicitHeight + 24
                        getShadow: false
                        colorBorder: Theme.border
                        ColumnLayout {
                            id: texts
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 4
                            Text {
                                objectName: "permissionCard_" + card.index + "_name"
                                Layout.fillWidth: true
                                text: card.record.name ?? ""
                                maximumLineCount: 2
                                wrapMode: Text.WordWrap
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.bold: true
                            }
                            Text {
                                objectName: "permissionCard_" + card.index + "_code"
                                Layout.fillWidth: true
                                text: card.record.code ?? ""
                                elide: Text.ElideRight
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                        }
                        MouseArea {
                            objectName: "permissionCard_" + card.index + "_tap"
                            anchors.fill: parent
                            onClicked: {
                                if (TapGuard.accept(card))
                                    root.controller.openRow(card.index)
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "permissionList_empty"
                visible: list.count === 0
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Tr.t("permission_emptyPermission")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
    }
}
