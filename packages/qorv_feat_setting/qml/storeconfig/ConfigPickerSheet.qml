pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// The picker of one store-configuration value, in its mini size (a third of the window high) on
// white: one choice per row, the current one marked. A tap closes the sheet with the choice's
// value, which goes back to the code that opened it.
QORVBottomSheet {
    id: root
    objectName: "configPickerSheet"
    required property var choices
    required property var current

    isMiniSize: true
    miniSizeHeight: AppConfig.viewSize.height / 3
    backgroundColor: "white"

    ListView {
        id: list
        objectName: "configPickerSheet_list"
        anchors.fill: parent
        clip: true
        model: root.choices
        boundsBehavior: Flickable.StopAtBounds
        delegate: Column {
            id: choice
            required property var modelData
            required property int index
            width: list.width
            ItemLineCheckBox {
                objectName: "configPickerSheet_choice_" + choice.index
                width: parent.width
                label: choice.modelData.key
                selected: choice.modelData.value === root.current
                onTap: root.close(choice.modelData.value)
            }
            QORVDivider {
                visible: choice.index < list.count - 1
                width: parent.width
            }
        }
    }
}
