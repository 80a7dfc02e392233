// No bound-component pragma: on Qt 6.4 a Loader cannot make the components of such a file.
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Employee

// The staff-and-roles frame of a tablet or desktop, three columns in widths 2 : 5 : 5: the
// side list of the tabs that show, the current tab's list, and its detail.
Rectangle {
    id: root
    objectName: "staffManagePageW"
    required property StaffManageCtrl controller
    readonly property bool onRoles: root.controller.currentTab !== 0
    color: Theme.scaffoldBackgroundColor

    Row {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "staffManageW_side"
            width: Math.round(root.width * 2 / 12)
            height: parent.height
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "staffManageW_sideAppBar"
                Layout.fillWidth: true
                title: ""
            }
            Rectangle {
                visible: root.controller.tabEntries.length > 0
                Layout.fillWidth: true
                Layout.margins: 8
                implicitHeight: side.implicitHeight
                radius: 8
                color: "white"
                ColumnLayout {
                    id: side
                    width: parent.width
                    spacing: 0
                    Repeater {
                        model: root.controller.tabEntries
                        delegate: ColumnLayout {
                            id: entry
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            spacing: 0
                            QORVDivider {
                                visible: entry.index > 0
                                Layout.fillWidth: true
                            }
                            QORVFilterBtnWithIcon {
                                objectName: "staffManageW_tab_" + entry.modelData.index
                                Layout.fillWidth: true
                                text: entry.modelData.title
                                icon: entry.modelData.icon === "settings" ? Qt.resolvedUrl("icons/settings.svg")
                                                                          : Qt.resolvedUrl("icons/person.svg")
                                isSelected: entry.modelData.index === root.controller.currentTab
                                onTap: root.controller.selectTab(entry.modelData.index)
                            }
                        }
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.divider
        }
        Loader {
            objectName: "staffManageW_list"
            width: Math.round(root.width * 5 / 12) - 1
            height: parent.height
            sourceComponent: root.onRoles ? roleList : staffList
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.divider
        }
        Loader {
            objectName: "staffManageW_detail"
            width: root.width - Math.round(root.width * 2 / 12) - Math.round(root.width * 5 / 12) - 1
            height: parent.height
            active: root.onRoles ? root.controller.permissionDetailCtrl !== null
                                 : root.controller.staffDetailCtrl !== null
            sourceComponent: root.onRoles ? roleDetail : staffDetail
        }
    }

    Component {
        id: staffList
        StaffMobilePage {
            controller: root.controller.staffCtrl
        }
    }
    Component {
        id: roleList
        PermissionPage {
            controller: root.controller.permissionCtrl
        }
    }
    Component {
        id: staffDetail
        StaffDetailPage {
            controller: root.controller.staffDetailCtrl
        }
    }
    Component {
        id: roleDetail
        PermissionDetailPage {
            controller: root.controller.permissionDetailCtrl
        }
    }
}
