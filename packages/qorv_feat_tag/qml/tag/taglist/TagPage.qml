pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The store's member-card kinds: the search field, then one row per kind with pull-to-refresh,
// or "Không có kết quả tìm kiếm" after a search, "Danh sách thẻ trống" otherwise. "/tag", the
// phone's first tab and the wide screen's middle pane; on a tablet or desktop it has its own app
// bar (its title, else "Quản lý thẻ") with the more-actions button.
Rectangle {
    id: root
    objectName: "tagPage"
    required property TagCtrl controller
    property var routeEntry: null
    property string title
    property bool showAppBar: root.controller.isTabletLayout
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "tagPage_appBar"
            visible: root.showAppBar
            Layout.fillWidth: true
            title: root.title.length > 0 ? root.title : "tag_tagLabel"
            backButton: false
            TagActionButton {
                objectName: "tagPage_more"
                onTap: root.controller.manageCard()
            }
        }
        QORVBuildSearch {
            id: search
            objectName: "tagPage_search"
            Layout.fillWidth: true
            Layout.margins: 8
            borderColor: Theme.border
            borderRadius: 8
            hint: "label_hintSearch"
            hasText: root.controller.hasSearchText
            onSearch: root.controller.functionSearch(search.text)
            Component.onCompleted: search.text = root.controller.searchText
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "tagPage_refresher"
                anchors.fill: parent
                visible: list.count > 0
                refreshing: root.controller.isRefreshing
                onRefresh: root.controller.onRefresh()

                ListView {
                    id: list
                    objectName: "tagPage_list"
                    anchors.fill: parent
                    clip: true
                    spacing: 8
                    topMargin: 4
                    bottomMargin: 8
                    leftMargin: 8
                    rightMargin: 8
                    model: root.controller.tags
                    delegate: TagItem {
                        id: row
                        required property var record
                        required property int index
                        objectName: "tagItem_" + row.index
                        width: list.width - 16
                        name: row.record.name ?? ""
                        isDefault: row.record.isDefault === true
                        customerCount: row.record.customers ? row.record.customers.length : 0
                        isActive: row.record.status === 1
                        onTap: root.controller.openRow(row.index)
                    }
                }
            }
            Text {
                objectName: "tagPage_empty"
                visible: list.count === 0
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                // The search's text is fixed; the empty list's is translated.
                text: root.controller.isSearching ? "Không có kết quả tìm kiếm" : Tr.t("tag_emptyTag")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
    }
}
