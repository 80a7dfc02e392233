pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The upgrade types, one radio row each in the map's order, the chosen one marked (a type
// outside the map marks none). A tap makes a row's type the chosen one and reports it; with
// `confirmButton`, "Xác nhận" under the rows reports the chosen type as confirmed.
ColumnLayout {
    id: root
    objectName: "tagPolicyTypeList"

    required property var types
    property int chosen: 0
    property bool confirmButton: true

    signal picked(int type)
    signal confirmed(int type)

    spacing: 0

    Repeater {
        model: root.types
        delegate: QORVRadioButton {
            id: radio
            required property var modelData
            required property int index
            objectName: "tagPolicyType_" + radio.modelData.type
            Layout.fillWidth: true
            label: radio.modelData.label
            selected: radio.modelData.type === root.chosen
            onTap: {
                root.chosen = radio.modelData.type
                root.picked(radio.modelData.type)
            }
        }
    }
    QORVElevatedButton {
        objectName: "tagPolicyTypeList_confirm"
        visible: root.confirmButton
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        Layout.topMargin: 8
        text: "label_confirm"
        onPressed: root.confirmed(root.chosen)
    }
}
