pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The detail of one function: its own row, its sub-functions (dragged by their handles to
// reorder them) and the save button; a hint while no function is chosen.
Item {
    id: root
    objectName: "displayConfigDetail"
    required property DisplayConfigDetailCtrl controller

    readonly property real rowHeight: 56
    readonly property real windowWidth: Window.window ? Window.window.width : width

    Text {
        objectName: "displayConfigDetail_hint"
        visible: !root.controller.hasParent
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Tr.t("config_clickConfigToSeeDetail")
        font.family: Theme.fontFamily
        font.pixelSize: 15
        color: Theme.textHint
    }

    BaseGetWidget {
        anchors.fill: parent
        visible: root.controller.hasParent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        // Takes the focus from a name being edited (a drag starts, the save button is pressed).
        FocusScope {
            id: focusSink
            objectName: "displayConfigDetail_focusSink"
        }

        QQC2.ScrollView {
            anchors.fill: parent
            contentWidth: availableWidth

            ColumnLayout {
                width: parent.width
                spacing: 8

                DisplayConfigItemWidget {
                    objectName: "displayConfigDetail_parent"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.preferredHeight: root.rowHeight
                    controller: root.controller
                    rowIndex: -1
                    name: root.controller.parentName
                    active: root.controller.parentActive
                    hiddenAble: root.controller.parentHiddenAble
                    renameAble: root.controller.parentRenameAble
                    loadedName: root.controller.parentTitle
                }

                Item {
                    id: childrenBox
                    objectName: "displayConfigDetail_children"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.preferredHeight: childRows.count * (root.rowHeight + 4)

                    Repeater {
                        id: childRows
                        model: root.controller.children
                        delegate: Item {
                            id: slot
                            required property int index
                            required property string code
                            required property string displayName
                            required property string name
                            required property bool active
                            required property bool isHiddenAble
                            required property bool isRenameAble
                            width: childrenBox.width
                            height: root.rowHeight
                            y: slot.index * (root.rowHeight + 4)
                            z: row.dragging ? 2 : 1

                            DisplayConfigItemWidget {
                                id: row
                                objectName: "displayConfigDetail_child_" + slot.code
                                width: parent.width
                                height: parent.height
                                controller: root.controller
                                rowIndex: slot.index
                                name: slot.name
                                active: slot.active
                                hiddenAble: slot.isHiddenAble
                                renameAble: slot.isRenameAble
                                loadedName: slot.displayName
                                onDragStarted: focusSink.forceActiveFocus()
                                onDropped: (offset) => {
                                    const step = root.rowHeight + 4
                                    const target = Math.max(0, Math.min(childRows.count - 1,
                                                            Math.round((slot.y + offset) / step)))
                                    // The controller counts the dragged row's own slot, as a
                                    // reorderable list reports it.
                                    if (target !== slot.index)
                                        root.controller.reorder(slot.index, target > slot.index ? target + 1 : target)
                                }
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.bottomMargin: 16
                    Item { Layout.fillWidth: true }
                    QORVElevatedButton {
                        objectName: "displayConfigDetail_save"
                        Layout.preferredWidth: AppConfig.isTabletDevice ? root.windowWidth / 3 : 160
                        text: "config_save"
                        isLoading: root.controller.isLoadingOverlay
                        onPressed: {
                            focusSink.forceActiveFocus()
                            root.controller.save()
                        }
                    }
                }
            }
        }
    }
}
