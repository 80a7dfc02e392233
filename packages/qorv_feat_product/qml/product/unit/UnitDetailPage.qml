import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The unit creation sheet: the unit's name and the add button. What the button does is the
// sheet's controller's; a created unit closes the sheet with it.
QORVBottomSheet {
    id: root
    objectName: "unitDetail"

    readonly property UnitDetailCtrl ctrl: root.controller as UnitDetailCtrl

    isMiniSize: true
    isFitContent: true

    ColumnLayout {
        width: parent.width
        spacing: 16

        QORVInputWithLabel {
            id: nameInput
            objectName: "unitDetail_name"
            Layout.fillWidth: true
            Layout.topMargin: 8
            labelModel: QORVInputLabelModel {
                label: "productDetail_unit"
                isValidate: true
            }
            textModel: QORVInputTextModel {
                id: nameText
                text: root.ctrl !== null ? root.ctrl.unitName : ""
                hintText: Tr.t("productDetail_hintUnit")
                maxLines: 1
                maxLength: 50
                autofocus: true
                iconNextInputAction: QORVInputTextModel.Done
                onTextChanged: if (root.ctrl !== null) root.ctrl.unitName = nameText.text
            }
            onSubmitted: root.submit()
        }
        QORVElevatedButton {
            objectName: "unitDetail_submit"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            Layout.bottomMargin: 8
            actionKey: "unitDetail/" + root.sheetId + "/submit"
            text: root.ctrl !== null && !root.ctrl.isCreate ? "productDetail_save" : "productDetail_addUnit"
            color: Theme.appPrimaryColor
            onPressed: root.submit()
        }
    }

    function submit() {
        // The field shows its own refusal; the controller checks the name again before sending.
        nameInput.validate()
        root.ctrl.createUnit()
    }
}
