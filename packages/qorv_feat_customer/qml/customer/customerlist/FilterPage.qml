pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer
import "CustomerTypeIcons.js" as TypeIcons

// The left column of the wide customer screen: a bar without title (its back arrow), then a
// white box of the tabs, one row each between dividers; a row's icon follows its position (row 1
// a person, row 2 a group, row 3 a person with a plus, any other a double tick) and the selected
// row is drawn blue. A tap selects the row's tab.
Rectangle {
    id: root
    objectName: "filterPage"
    required property CustomerCtrl controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        QORVBackgroundAppBar {
            objectName: "filterPage_appBar"
            Layout.fillWidth: true
            title: ""
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.preferredHeight: rows.implicitHeight
            radius: 8
            color: "white"
            Column {
                id: rows
                width: parent.width
                Repeater {
                    model: root.controller.tabs
                    delegate: Column {
                        id: entry
                        required property int index
                        required property var modelData
                        width: rows.width
                        QORVDivider {
                            visible: entry.index > 0
                            width: parent.width
                        }
                        QORVFilterBtnWithIcon {
                            objectName: "filterPage_tab_" + entry.index
                            width: parent.width
                            text: entry.modelData.name
                            icon: Qt.resolvedUrl(TypeIcons.forType(entry.index))
                            isSelected: entry.index === root.controller.indexTab
                            onTap: root.controller.onTapTab(entry.index)
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
