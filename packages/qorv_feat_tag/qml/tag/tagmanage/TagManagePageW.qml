// No bound-component pragma: on Qt 6.4 a Loader cannot make the components of such a file.
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The member-card management screen of a tablet or desktop: the tab chooser, the kind list or
// the policy, and the kind detail or the upgrade-type chooser, in widths 2 : 5 : 3. Without
// either tab, only an app bar titled with the screen's name.
Rectangle {
    id: root
    objectName: "tagManagePageW"
    required property TagManageCtrl controller
    readonly property bool onPolicy: root.controller.tabIndex !== 0
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: root.controller.tabs.count === 0

        QORVBackgroundAppBar {
            objectName: "tagManageW_emptyAppBar"
            Layout.fillWidth: true
            title: root.controller.screenTitle
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Row {
        anchors.fill: parent
        spacing: 0
        visible: root.controller.tabs.count > 0

        ColumnLayout {
            objectName: "tagManageW_chooser"
            width: Math.round(root.width * 2 / 10)
            height: parent.height
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "tagManageW_chooserAppBar"
                Layout.fillWidth: true
                title: ""
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.margins: 8
                implicitHeight: chooser.implicitHeight
                radius: 8
                color: "white"
                ColumnLayout {
                    id: chooser
                    width: parent.width
                    spacing: 0
                    Repeater {
                        model: root.controller.tabs
                        delegate: ColumnLayout {
                            id: entry
                            required property var record
                            required property int index
                            Layout.fillWidth: true
                            spacing: 0
                            QORVDivider {
                                visible: entry.index > 0
                                Layout.fillWidth: true
                            }
                            QORVFilterBtnWithIcon {
                                objectName: "tagManageW_tab_" + entry.index
                                Layout.fillWidth: true
                                text: entry.record.title
                                icon: entry.record.icon === "policy"
                                      ? Qt.resolvedUrl("icons/policy.svg")
                                      : QORVAssets.url("packages/qorv_assets/icon_figma/fluent_card-ui-20-filled.svg")
                                isSelected: entry.record.type === root.controller.tabIndex
                                onTap: root.controller.selectTab(entry.record.type)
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
            objectName: "tagManageW_middle"
            width: Math.round(root.width * 5 / 10) - 1
            height: parent.height
            sourceComponent: root.onPolicy ? policyPane : listPane
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.divider
        }
        Loader {
            objectName: "tagManageW_right"
            width: root.width - Math.round(root.width * 2 / 10) - Math.round(root.width * 5 / 10) - 1
            height: parent.height
            active: root.onPolicy || root.controller.detailCtrl !== null
            sourceComponent: root.onPolicy ? chooserPane : detailPane
        }
    }

    Component {
        id: listPane
        TagPage {
            controller: root.controller.tagCtrl
            title: root.controller.listTitle
        }
    }
    Component {
        id: policyPane
        TagPolicyPage {
            controller: root.controller.tagPolicyCtrl
            title: root.controller.policyTitle
        }
    }
    Component {
        id: detailPane
        TagDetailPage {
            controller: root.controller.detailCtrl
        }
    }
    Component {
        id: chooserPane
        ChoosePolicyWindow {
            controller: root.controller.tagPolicyCtrl
        }
    }
}
