pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The body the group and topping pickers share: the search field with the blue "+" (when
// offered), "Bỏ chọn tất cả" at the right, the checkbox rows {id, name, selected} with
// pull-to-refresh and load-more, and "Xong".
ColumnLayout {
    id: root
    objectName: "pickerSheet"
    property var rows: []
    property bool canAdd: true
    property bool hasSearchText: false
    property bool refreshing: false
    property bool loadingMore: false
    signal search(string text)
    signal add()
    signal unselectAll()
    signal toggle(int index, bool on)
    signal refresh()
    signal loadMore()
    signal done()

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 8
        QORVBuildSearch {
            id: search
            objectName: root.objectName + "_search"
            Layout.fillWidth: true
            borderColor: Theme.border
            borderRadius: 8
            hint: "label_hintSearch"
            hasText: root.hasSearchText
            onSearch: root.search(search.text)
        }
        QORVSquareIconButton {
            objectName: root.objectName + "_add"
            visible: root.canAdd
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            onTap: {
                if (TapGuard.accept(this))
                    root.add()
            }
            QORVIcon {
                anchors.centerIn: parent
                source: Qt.resolvedUrl("icons/add.svg")
                color: "white"
            }
        }
    }
    Text {
        objectName: root.objectName + "_unselect"
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 16
        Layout.topMargin: 8
        Layout.bottomMargin: 4
        text: Tr.t("productDetail_unSelect")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.Bold
        MouseArea {
            objectName: root.objectName + "_unselect_tap"
            anchors.fill: parent
            anchors.margins: -6
            onClicked: root.unselectAll()
        }
    }
    QORVSmartRefresher {
        objectName: root.objectName + "_refresher"
        Layout.fillWidth: true
        // As tall as its rows, from three to about eight of them; longer lists scroll.
        Layout.preferredHeight: Math.min(400, Math.max(150, root.rows.length * 49))
        enablePullUp: true
        refreshing: root.refreshing
        loadingMore: root.loadingMore
        onRefresh: root.refresh()
        onLoadMore: root.loadMore()

        ListView {
            id: list
            objectName: root.objectName + "_list"
            anchors.fill: parent
            clip: true
            model: root.rows
            delegate: Column {
                id: row
                required property var modelData
                required property int index
                width: list.width
                PickerCheckRow {
                    objectName: root.objectName + "_row_" + row.index
                    width: parent.width
                    name: row.modelData.name ?? ""
                    checked: row.modelData.selected === true
                    onToggled: (on) => root.toggle(row.index, on)
                }
                QORVDivider {
                    width: parent.width
                }
            }
        }
    }
    QORVElevatedButton {
        objectName: root.objectName + "_done"
        Layout.fillWidth: true
        Layout.margins: 16
        Layout.preferredHeight: 44
        text: "productDetail_done"
        color: Theme.appPrimaryColor
        onPressed: root.done()
    }
}
