import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill
import Qorv.Area

// The table page's app bar: its title (pumps and hoses for a gas business, the settings title in
// edit mode) and, while the display configuration's "KV" entry is active, the add and edit
// actions.
QORVBackgroundAppBar {
    id: root
    objectName: "tableAppBar"
    required property TableCtrl controller
    readonly property bool gas: root.controller.isGasBusiness
    readonly property bool editing: root.controller.isEditMode

    title: root.gas ? (root.editing ? "table_hoseSetting" : "table_labelManageHose")
                    : (root.editing ? "table_tableSetting" : "table_labelManageTable")

    CreateOrderIconButton {
        objectName: "tableAppBar_add"
        visible: root.controller.canManage
        source: Qt.resolvedUrl("icons/add.svg")
        onTap: root.controller.addArea()
    }
    CreateOrderIconButton {
        objectName: "tableAppBar_edit"
        visible: root.controller.canManage
        source: root.editing ? QORVAssets.icon("close") : Qt.resolvedUrl("icons/edit.svg")
        onTap: root.controller.toggleEditMode()
    }
}
