import QtQuick
import Qorv.Core
import Qorv.Shared

// The sections column of the wide layout: on a white card, one row per section (its picture and
// name), blue when it is the chosen one, with a divider between two rows. A tap chooses it.
Rectangle {
    id: root
    objectName: "productManageSections"
    // The sections, each {title, icon, type, position}.
    property var sections: []
    property int selectedType: -1
    signal choose(int type)

    // The picture of a section by the name its entry gives.
    function iconOf(name) {
        switch (name) {
        case "products": return QORVAssets.products
        case "gasCylinder": return QORVAssets.gasCylinder
        case "goodsBox": return Qt.resolvedUrl("icons/goods_box.svg")
        case "topping": return Qt.resolvedUrl("icons/topping.svg")
        default: return ""
        }
    }

    implicitHeight: column.implicitHeight
    radius: 8
    color: "white"
    visible: root.sections.length > 0

    Column {
        id: column
        width: parent.width
        Repeater {
            model: root.sections
            delegate: Column {
                width: column.width
                QORVFilterBtnWithIcon {
                    objectName: "productManagement_section_" + index
                    width: parent.width
                    text: modelData.title
                    icon: root.iconOf(modelData.icon)
                    isSelected: modelData.type === root.selectedType
                    onTap: root.choose(modelData.type)
                }
                QORVDivider {
                    visible: index < root.sections.length - 1
                    width: parent.width
                }
            }
        }
    }
}
