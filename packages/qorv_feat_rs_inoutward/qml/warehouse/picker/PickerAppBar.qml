import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The picker's app bar: "Nhập hàng" or "Xuất hàng"; on a phone the search toggle; the "+" that
// opens a product page. Its back button empties the chosen lines and leaves.
QORVBackgroundAppBar {
    id: root
    required property SelectProductWarehouseCtrl controller

    title: root.controller.isImportGoods ? "rsInoutward_import" : "rsInoutward_export"
    customBack: true
    onBack: root.controller.goBack()

    Rectangle {
        objectName: "selectProduct_searchToggle"
        visible: !root.controller.isTabletLayout
        width: 40
        height: 40
        radius: 20
        color: "white"
        Text {
            anchors.centerIn: parent
            text: root.controller.isShowSearch ? "×" : "⌕"
            font.pixelSize: 18
            color: Theme.appPrimaryColor
        }
        MouseArea {
            objectName: "selectProduct_searchToggle_tap"
            anchors.fill: parent
            onClicked: root.controller.toggleSearch()
        }
    }
    Rectangle {
        objectName: "selectProduct_add"
        width: 40
        height: 40
        radius: 20
        color: "white"
        Text {
            anchors.centerIn: parent
            text: "+"
            font.pixelSize: 22
            color: Theme.appPrimaryColor
        }
        MouseArea {
            objectName: "selectProduct_add_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept(parent))
                    root.controller.addProduct()
            }
        }
    }
}
