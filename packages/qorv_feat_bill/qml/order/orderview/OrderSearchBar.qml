import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The search field over the bills, the filter button (crossed out while a search or a period is
// in force) and the add button of a new sale.
RowLayout {
    id: root
    objectName: "orderSearch"
    required property OrderViewCtrlImp controller

    spacing: 8

    QORVBuildSearch {
        id: field
        objectName: "orderSearch_field"
        Layout.fillWidth: true
        Layout.preferredHeight: 56
        hint: "promotion_inputSearch"
        verticalPadding: 8
        isOnline: !AppConfig.isOffline
        Component.onCompleted: field.text = root.controller.searchText
        onSearch: {
            root.controller.searchText = field.text
            root.controller.search()
        }
    }
    QORVSquareIconButton {
        objectName: "orderSearch_filter"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        QORVIcon {
            anchors.centerIn: parent
            source: root.controller.isFilterActive ? Qt.resolvedUrl("icons/filter_off.svg")
                                                   : Qt.resolvedUrl("icons/filter.svg")
            color: "white"
            size: 22
        }
        onTap: root.controller.openFilter()
    }
    QORVSquareIconButton {
        objectName: "orderSearch_add"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        QORVIcon {
            anchors.centerIn: parent
            source: Qt.resolvedUrl("icons/add.svg")
            color: "white"
            size: 22
        }
        onTap: root.controller.newOrder()
    }
}
