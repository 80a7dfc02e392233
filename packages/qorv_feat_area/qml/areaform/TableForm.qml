import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The table form (a hose's for a gas business), shown in a sheet: the name and the area, chosen
// in the area picker for a new table and fixed for an existing one, and for an existing table its
// delete button. What the buttons do is the table controller's.
QORVBottomSheet {
    id: root
    objectName: "tableForm"

    // The table edited; 0 for a new one.
    property int tableId: 0
    property string name

    readonly property TableCtrl ctrl: root.controller as TableCtrl
    readonly property bool gas: root.ctrl !== null && root.ctrl.isGasBusiness

    isMiniSize: true
    isFitContent: true

    NameFormModel {
        id: form
        controller: root.ctrl
        isEdit: root.tableId !== 0
        originalName: root.name
        text: nameText.text
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        QORVInputWithLabel {
            id: nameInput
            objectName: "tableForm_name"
            Layout.fillWidth: true
            Layout.topMargin: 8
            labelModel: QORVInputLabelModel {
                label: root.gas ? "table_nameHose" : "table_nameTable"
                isValidate: true
            }
            textModel: QORVInputTextModel {
                id: nameText
                text: root.name
                hintText: Tr.t(root.gas ? "table_hintAddShaft" : "table_hintAddTable")
                maxLines: 1
                maxLength: 50
                autofocus: true
                iconNextInputAction: QORVInputTextModel.Next
            }
            onSubmitted: root.submit()
        }
        QORVInputWithLabel {
            objectName: "tableForm_area"
            Layout.fillWidth: true
            labelModel: QORVInputLabelModel {
                label: root.gas ? "table_shaft" : "table_area"
            }
            textModel: QORVInputTextModel {
                text: form.areaName
                readOnly: true
                maxLines: 1
                trailing: Component {
                    QORVIcon {
                        glyph: "expand_more"
                        color: form.isEdit ? Theme.iconDisabled : Theme.appPrimaryColor
                        size: 24
                    }
                }
            }
            // A table cannot move to another area: only a new one picks its area.
            onTapped: {
                if (!form.isEdit)
                    root.ctrl.pickFormArea()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            spacing: 8
            QORVButtonBorder {
                objectName: "tableForm_delete"
                visible: form.isEdit
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 44
                text: root.gas ? "table_deleteHose" : "table_deleteTable"
                textColor: Theme.appPrimaryColor
                borderColor: Theme.appPrimaryColor
                radius: 8
                actionKey: "tableForm/" + root.sheetId + "/delete"
                onTap: root.ctrl.deleteTable(root.tableId)
            }
            QORVElevatedButton {
                objectName: "tableForm_submit"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 44
                actionKey: "tableForm/" + root.sheetId + "/submit"
                text: form.isEdit ? "table_update" : "table_create"
                color: form.changed ? Theme.appPrimaryColor : Theme.buttonDisabled
                textColor: form.changed ? "white" : Theme.textDisabled
                onPressed: root.submit()
            }
        }
    }

    function submit() {
        if (!nameInput.validate() || !form.changed)
            return
        root.ctrl.submitTable(root.tableId, nameText.text)
    }
}
