import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The hot-selling list of the wide finance tab: a spinner while it loads, "Không có dữ liệu"
// without products, else one line per product with thin dividers.
Item {
    id: root
    objectName: "reportHotSalesList"
    required property ProductHotSalesController controller
    property bool isGas: false

    QQC2.BusyIndicator {
        objectName: "reportHotSalesList_loading"
        anchors.centerIn: parent
        width: 44
        height: 44
        visible: root.controller.isLoading
        running: visible
    }
    Text {
        objectName: "reportHotSalesList_empty"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 20
        visible: !root.controller.isLoading && !root.controller.hasData
        text: Tr.t("label_dataEmpty")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
    ListView {
        objectName: "reportHotSalesList_list"
        anchors.fill: parent
        clip: true
        visible: !root.controller.isLoading && root.controller.hasData
        model: root.controller.rows
        delegate: Column {
            id: line
            required property var record
            required property int index
            width: ListView.view.width
            ReportSimpleProductItem {
                objectName: "reportHotSalesListRow_" + line.index
                width: parent.width
                index: line.index
                image: line.record.image
                name: line.record.name
                unitName: line.record.unitName
                amount: line.record.amountValue
                quantity: line.record.quantityValue
                isGas: root.isGas
            }
            Rectangle {
                visible: line.index < root.controller.rows.count - 1
                width: parent.width
                height: 1
                color: Theme.surfaceAccent
            }
        }
    }
}
