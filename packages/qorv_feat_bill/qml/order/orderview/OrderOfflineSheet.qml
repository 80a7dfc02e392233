import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// "Đơn hàng ngoại tuyến": the offline bills of the list that opened it and "Đồng bộ tất cả",
// which sends every waiting bill (the sheet closes when none is left waiting while the list shows
// the offline bills).
QORVBottomSheet {
    id: root
    objectName: "orderOfflineSheet"
    readonly property OrderViewCtrlImp list: root.controller
    readonly property OrderViewOfflineCtrl offline: root.list ? root.list.offline : null

    isMiniSize: true

    Item {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            anchors.bottomMargin: AppConfig.isTabletDevice ? 8 : 12
            spacing: 8
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: root.list !== null
                sourceComponent: ListOrderWidget {
                    objectName: "orderOfflineList"
                    controller: root.list
                    isOfflineList: true
                }
            }
            QORVElevatedButton {
                objectName: "orderOfflineSheet_syncAll"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.preferredHeight: 44
                text: "bills_syncAll"
                color: Theme.appPrimaryColor
                radius: 8
                enabled: root.offline !== null && !root.offline.isSyncing
                onPressed: root.offline.syncAll(true)
            }
        }
    }
}
