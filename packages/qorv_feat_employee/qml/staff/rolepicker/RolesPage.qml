pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Employee

// The role picker's sheet: the store search, then the stores grouped by name (a header that
// folds and unfolds their roles; a single store without one), each role with its tick, and
// "Xác nhận" at the bottom; "Không có kết quả tìm kiếm" without a store.
QORVBottomSheet {
    id: root
    objectName: "rolesPage"
    readonly property SelectRoleCtrl ctrl: root.controller as SelectRoleCtrl

    title: "staff_selectRole"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: root.ctrl !== null

        QORVBuildSearch {
            id: search
            objectName: "rolesPage_search"
            Layout.fillWidth: true
            Layout.margins: 8
            borderColor: Theme.border
            borderRadius: 8
            hint: "staffDetail_searchCompany"
            hasText: root.ctrl?.hasSearchText ?? false
            onSearch: root.ctrl.functionSearch(search.text)
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "rolesPage_refresher"
                anchors.fill: parent
                visible: (root.ctrl?.companyCount ?? 0) > 0
                enablePullUp: true
                refreshing: root.ctrl?.isRefreshing ?? false
                loadingMore: root.ctrl?.isLoadingMore ?? false
                onRefresh: root.ctrl.onRefresh()
                onLoadMore: root.ctrl.onLoadMore()

                ListView {
                    id: list
                    objectName: "rolesPage_list"
                    anchors.fill: parent
                    clip: true
                    model: root.ctrl?.rows ?? null
                    delegate: Item {
                        id: row
                        required property var record
                        required property int index
                        readonly property bool isHeader: row.record.kind === "header"
                        objectName: (row.isHeader ? "rolesPage_header_" : "rolesPage_role_") + row.index
                        width: list.width
                        implicitHeight: row.isHeader ? 44 : Math.max(44, roleName.implicitHeight + 16)

                        RowLayout {
                            visible: row.isHeader
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            Text {
                                objectName: "rolesPage_headerName_" + row.index
                                Layout.fillWidth: true
                                text: row.record.companyName ?? ""
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.weight: Font.Bold
                            }
                            QORVIcon {
                                source: QORVAssets.url(row.record.expanded
                                                       ? "packages/qorv_assets/icons/ui/expand_less.svg"
                                                       : "packages/qorv_assets/icons/ui/expand_more.svg")
                                color: Theme.textSecondary
                                size: 22
                            }
                        }
                        RowLayout {
                            visible: !row.isHeader
                            anchors.fill: parent
                            anchors.leftMargin: 24
                            anchors.rightMargin: 8
                            Text {
                                id: roleName
                                objectName: "rolesPage_roleName_" + row.index
                                Layout.fillWidth: true
                                text: row.record.roleName ?? ""
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: Theme.textBody
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                            }
                            QQC2.CheckBox {
                                objectName: "rolesPage_check_" + row.index
                                checked: row.record.ticked === true
                            }
                        }
                        MouseArea {
                            objectName: row.objectName + "_tap"
                            anchors.fill: parent
                            onClicked: {
                                if (row.isHeader)
                                    root.ctrl.toggleExpanded(row.record.companyName)
                                else
                                    root.ctrl.flipRow(row.index)
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "rolesPage_empty"
                visible: (root.ctrl?.companyCount ?? 0) === 0
                anchors.centerIn: parent
                text: "Không có kết quả tìm kiếm"
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
        QORVElevatedButton {
            objectName: "rolesPage_confirm"
            Layout.fillWidth: true
            Layout.margins: 8
            Layout.preferredHeight: 48
            text: "label_confirm"
            onPressed: root.ctrl.onPressButton()
        }
    }
}
