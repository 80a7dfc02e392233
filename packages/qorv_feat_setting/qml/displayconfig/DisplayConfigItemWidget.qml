import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// One row of the detail: the function's own row (rowIndex -1) or a sub-function's. A drag handle
// on sub-function rows, the name (an input while it is being renamed, for renamable entries) and
// the switch, enabled for entries that may be hidden.
QORVCardBase {
    id: root
    required property DisplayConfigDetailCtrl controller
    required property int rowIndex
    required property string name
    required property bool active
    required property bool hiddenAble
    required property bool renameAble
    required property string loadedName
    readonly property bool editing: root.controller.editingIndex === root.rowIndex
    readonly property bool dragging: handleArea.drag.active

    signal dragStarted()
    signal dropped(real offset)

    transform: Translate { id: lift; y: 0 }
    getShadow: root.dragging

    function setName(text) {
        if (root.rowIndex < 0)
            root.controller.parentName = text
        else
            root.controller.setChildName(root.rowIndex, text)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.rowIndex < 0 ? 16 : 4
        anchors.rightMargin: 8
        spacing: 8

        Item {
            objectName: root.objectName + "_handle"
            visible: root.rowIndex >= 0
            Layout.preferredWidth: 32
            Layout.fillHeight: true
            QORVIcon {
                anchors.centerIn: parent
                source: Qt.resolvedUrl("icons/drag_indicator.svg")
                color: Theme.textHint
                size: 22
            }
            MouseArea {
                id: handleArea
                anchors.fill: parent
                cursorShape: Qt.OpenHandCursor
                preventStealing: true
                property real startY: 0
                onPressed: (mouse) => {
                    startY = mapToItem(null, 0, mouse.y).y
                    root.dragStarted()
                }
                onPositionChanged: (mouse) => lift.y = mapToItem(null, 0, mouse.y).y - startY
                onReleased: {
                    const offset = lift.y
                    lift.y = 0
                    root.dropped(offset)
                }
                onCanceled: lift.y = 0
                drag.target: null
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                objectName: root.objectName + "_label"
                visible: !root.editing
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 6
                Text {
                    width: Math.min(implicitWidth, parent.width - (edit.visible ? edit.width + 6 : 0))
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.name
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: root.rowIndex < 0 ? Font.Bold : Font.Normal
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                QORVIcon {
                    id: edit
                    visible: root.renameAble
                    anchors.verticalCenter: parent.verticalCenter
                    source: Qt.resolvedUrl("icons/edit.svg")
                    color: Theme.appPrimaryColor
                    size: 18
                }
            }
            MouseArea {
                objectName: root.objectName + "_rename"
                visible: !root.editing && root.renameAble
                anchors.fill: parent
                onClicked: root.controller.startEditing(root.rowIndex)
            }

            Loader {
                id: inputLoader
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                active: root.editing
                sourceComponent: QORVInputText {
                    id: input
                    objectName: "displayConfigItem_input"
                    minimumHeight: 40
                    model: QORVInputTextModel {
                        text: root.name
                        contentPadding: ({ vertical: 8 })
                        padding: 0
                        maxLength: 100
                        iconNextInputAction: QORVInputTextModel.Done
                        validator: (text) => Tr.t(root.controller.validateName(text))
                    }
                    onEdited: (text) => root.setName(text)
                    onSubmitted: (text) => input.editor.focus = false
                    Component.onCompleted: {
                        input.editor.forceActiveFocus()
                        input.interacted = true
                    }
                    Connections {
                        target: input.editor
                        function onActiveFocusChanged() {
                            if (!input.editor.activeFocus)
                                root.controller.finishEditing(root.rowIndex)
                        }
                    }
                }
            }
        }

        QQC2.Switch {
            objectName: root.objectName + "_switch"
            checked: root.active
            enabled: root.hiddenAble
            Material.accent: Theme.appPrimaryColor
            onToggled: {
                const on = checked
                checked = Qt.binding(() => root.active)
                if (root.rowIndex < 0)
                    root.controller.updateParentActiveStatus(on)
                else
                    root.controller.updateChildActiveStatus(on, root.rowIndex)
            }
        }
    }
}
