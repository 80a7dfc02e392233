import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// "/createImportWarehouse", the phone's document form: the app bar "Tạo Nhập hàng" or "Tạo Xuất
// hàng" (its back button hands the form's state back to the picker) over the form.
FocusScope {
    id: root
    objectName: "createImportWarehousePage"
    required property CreateImportWarehouseCtrl controller
    property var routeEntry: null

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "createImportWarehouse_appBar"
            Layout.fillWidth: true
            title: root.controller.title
            customBack: true
            onBack: root.controller.backToSelectWarehouse(true)
        }

        CreateImportWarehouseForm {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            controller: root.controller
        }
    }
}
