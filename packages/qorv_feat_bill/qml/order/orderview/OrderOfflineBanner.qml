import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The bills taken offline and still waiting, shown while online: a tile that opens on a tap to
// "Xem chi tiết" (the offline-bills sheet) and "Đồng bộ tất cả" (every waiting bill sent, then
// the list reloaded). Both wait while a synchronisation runs.
Rectangle {
    id: root
    objectName: "orderOfflineBanner"
    required property OrderViewCtrlImp controller
    readonly property OrderViewOfflineCtrl offline: root.controller.offline
    readonly property int pending: root.offline ? root.offline.pendingCount : 0
    property bool expanded: false

    visible: root.pending !== 0 && !AppConfig.isOffline
    implicitHeight: root.visible ? content.implicitHeight + 16 : 0
    color: Theme.warning

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        spacing: 8

        Item {
            objectName: "orderOfflineBanner_toggle"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(40, texts.implicitHeight)
            RowLayout {
                anchors.fill: parent
                spacing: 12
                Rectangle {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    radius: 16
                    color: "white"
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/priority_high.svg")
                        color: Theme.warning
                        size: 20
                    }
                }
                ColumnLayout {
                    id: texts
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "orderOfflineBanner_title"
                        Layout.fillWidth: true
                        text: Tr.t("bills_homeSyncWaring", { number: OrderComponent.quantity(root.pending) })
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "orderOfflineBanner_subtitle"
                        Layout.fillWidth: true
                        text: "(" + Tr.t("bills_billOfflineNote").toLowerCase() + ")"
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                    }
                }
                QORVIcon {
                    glyph: root.expanded ? "expand_less" : "expand_more"
                    color: "white"
                    size: 24
                }
            }
            MouseArea {
                objectName: "orderOfflineBanner_toggle_tap"
                anchors.fill: parent
                onClicked: root.expanded = !root.expanded
            }
        }
        QORVBackConfirmButton {
            objectName: "orderOfflineBanner_actions"
            visible: root.expanded
            enabled: root.offline !== null && !root.offline.isSyncing
            Layout.fillWidth: true
            skipText: "bills_viewDetail"
            applyText: "bills_syncAll"
            skipCloses: false
            onSkip: root.controller.openOfflineBills()
            onApply: root.offline.syncAll(false)
        }
    }
}
