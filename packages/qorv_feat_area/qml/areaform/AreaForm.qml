import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The area form (a fuel pump's for a gas business), shown in a sheet: the name, and for an
// existing area its delete button. What the buttons do is the table controller's.
QORVBottomSheet {
    id: root
    objectName: "areaForm"

    // The area edited; 0 for a new one.
    property int areaId: 0
    property string name
    property string hint

    readonly property TableCtrl ctrl: root.controller as TableCtrl
    readonly property bool gas: root.ctrl !== null && root.ctrl.isGasBusiness

    isMiniSize: true
    isFitContent: true

    NameFormModel {
        id: form
        isEdit: root.areaId !== 0
        originalName: root.name
        text: nameText.text
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        QORVInputWithLabel {
            id: nameInput
            objectName: "areaForm_name"
            Layout.fillWidth: true
            Layout.topMargin: 8
            labelModel: QORVInputLabelModel {
                label: root.gas ? "table_nameShaft" : "table_nameArea"
                isValidate: true
            }
            textModel: QORVInputTextModel {
                id: nameText
                text: root.name
                hintText: Tr.t(root.hint)
                maxLines: 1
                maxLength: 50
                autofocus: true
                iconNextInputAction: QORVInputTextModel.Next
            }
            onSubmitted: root.submit()
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            spacing: 8
            QORVButtonBorder {
                objectName: "areaForm_delete"
                visible: form.isEdit
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 44
                text: root.gas ? "table_deleteShaft" : "table_deleteArea"
                textColor: Theme.appPrimaryColor
                borderColor: Theme.appPrimaryColor
                radius: 8
                actionKey: "areaForm/" + root.sheetId + "/delete"
                onTap: root.ctrl.deleteArea(root.areaId)
            }
            // Its look does not follow the changed flag; with the name unchanged it sends nothing.
            QORVElevatedButton {
                objectName: "areaForm_submit"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 44
                actionKey: "areaForm/" + root.sheetId + "/submit"
                text: form.isEdit ? "table_update" : (root.gas ? "table_createShaft" : "table_createArea")
                color: Theme.appPrimaryColor
                onPressed: root.submit()
            }
        }
    }

    function submit() {
        if (!nameInput.validate() || !form.changed)
            return
        root.ctrl.submitArea(root.areaId, nameText.text)
    }
}
