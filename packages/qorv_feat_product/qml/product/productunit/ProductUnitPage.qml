import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The conversion-unit page: "Thêm đơn vị tính chuyển đổi" while creating, "Sửa đơn vị" while
// editing. On a phone "/product_unit" shows it as a page of its own with its title bar; on a
// tablet or desktop the units section shows it in a sheet of that title, on white, as tall as
// it needs. Leaving either way (back, the sheet's close) discards what was typed.
Item {
    id: root
    objectName: "productUnitPage"

    // Given by the route (`controller`, `routeEntry`) or by the sheet host (`controller`,
    // `sheetId`, `title`, `maxWidth`).
    property var controller: null
    property var routeEntry: null
    property int sheetId: 0
    property string title
    property real maxWidth: 0
    readonly property ProductUnitCtrl ctrl: root.controller as ProductUnitCtrl

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Loader {
        id: layout
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: root.sheetId > 0 ? sheet : page
    }

    Component {
        id: page
        FocusScope {
            focus: true
            Rectangle {
                anchors.fill: parent
                color: Theme.scaffoldBackgroundColor
            }
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                QORVBackgroundAppBar {
                    objectName: "productUnitPage_appBar"
                    Layout.fillWidth: true
                    title: root.ctrl !== null ? root.ctrl.titleKey : ""
                }
                ProductUnitForm {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    ctrl: root.ctrl
                }
            }
        }
    }

    Component {
        id: sheet
        QORVBottomSheet {
            id: box
            objectName: "productUnitSheet"
            sheetId: root.sheetId
            controller: root.controller
            title: root.ctrl !== null ? root.ctrl.titleKey : ""
            maxWidth: root.maxWidth
            backgroundColor: "white"
            isMiniSize: true
            isFitContent: true
            ProductUnitForm {
                width: parent.width
                height: Math.min(implicitHeight, box.geometry.maxHeight - box.box.chrome)
                maxHeight: box.geometry.maxHeight - box.box.chrome
                ctrl: root.ctrl
            }
        }
    }
}
