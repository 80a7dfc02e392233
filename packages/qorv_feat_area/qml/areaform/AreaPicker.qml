pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The new-table form's area picker, shown in a white sheet without a title bar: the store's
// areas as a grid of buttons, starting from the form's area. It closes with the highlighted
// area's id, or with nothing when skipped, when nothing is highlighted or when the highlighted
// area was deleted meanwhile.
QORVBottomSheet {
    id: root
    objectName: "areaPicker"

    property int startAreaId: 0

    readonly property TableCtrl ctrl: root.controller as TableCtrl
    readonly property bool gas: root.ctrl !== null && root.ctrl.isGasBusiness

    isMiniSize: true
    isFitContent: true
    backgroundColor: "white"

    AreaPickerModel {
        id: picker
        controller: root.ctrl
        startAreaId: root.startAreaId
        onHighlightedAreaGone: root.close(undefined)
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        // Named as its sheet, so its back and title read "areaPicker_back" and "areaPicker_title".
        AreaPickerAppBar {
            objectName: "areaPicker"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            title: root.gas ? "table_shaft" : "table_area"
            onBack: root.close(undefined)
        }

        GridLayout {
            id: grid
            Layout.fillWidth: true
            columns: 3
            rowSpacing: 5
            columnSpacing: 5
            Repeater {
                model: picker.areas
                QORVFilterButton {
                    required property var modelData
                    objectName: "areaPicker_area_" + modelData.id
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 50
                    text: modelData.name
                    isSelected: modelData.id === picker.highlightedId
                    onTap: picker.highlight(modelData.id)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 8
            QORVButtonBorder {
                objectName: "areaPicker_skip"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 40
                text: "label_skip"
                borderColor: Theme.neutral
                radius: 4
                actionKey: "areaPicker/" + root.sheetId + "/skip"
                onTap: root.close(undefined)
            }
            // Nothing highlighted, nothing to apply.
            QORVElevatedButton {
                objectName: "areaPicker_apply"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 40
                enabled: picker.canApply
                text: "promotion_apply"
                color: picker.canApply ? Theme.appPrimaryColor : Theme.buttonDisabled
                textColor: picker.canApply ? "white" : Theme.textDisabled
                radius: 4
                actionKey: "areaPicker/" + root.sheetId + "/apply"
                onPressed: {
                    if (picker.canApply)
                        root.close(picker.highlightedId)
                }
            }
        }
    }
}
