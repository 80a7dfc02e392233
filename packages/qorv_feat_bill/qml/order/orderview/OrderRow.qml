import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// One bill of the list: the customer and the offline state, the status, the time, the total and
// the payment state, and the actions of a processing bill or an offline one. The filled action
// needs the network (an offline bill's sync, only while it waits). A tap opens the bill: in the
// offline-bills sheet in a sheet of its own, elsewhere as the list opens a bill.
Rectangle {
    id: root
    objectName: "orderRow"
    required property OrderViewCtrlImp controller
    property bool isOfflineList: false
    property var record: ({})
    property int sourceRow: -1
    // The offline state (-1: a bill of the back-end) and the listed amount.
    property int active: -1
    property real amount: 0
    property string time
    property string total

    readonly property OrderViewOfflineCtrl offline: root.controller.offline
    readonly property bool isOfflineBill: root.active !== -1
    readonly property bool isShown: root.record.id !== undefined && root.record.id !== 0
                                    && root.record.id === root.controller.detailArgument.billId
    readonly property bool hasActions: root.record.status === 0 || root.isOfflineBill
    readonly property bool canApply: !AppConfig.isOffline && (!root.isOfflineBill || root.active === 1)

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: !root.isOfflineList && root.isOfflineBill && !AppConfig.isOffline ? Theme.offlineRow : "white"
    border.width: root.isShown ? 1.5 : 0
    border.color: Theme.appPrimaryColor

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (root.isOfflineList)
                root.controller.openOfflineDetail(root.record.id)
            else
                root.controller.openDetailAt(root.sourceRow)
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 8

        // The customer and the offline state.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: root.objectName + "_customer"
                Layout.fillWidth: true
                text: root.record.customerName || ""
                color: Theme.textBody
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
                elide: Text.ElideRight
            }
            ActiveBadge {
                objectName: root.objectName + "_activeBadge"
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: implicitHeight
                active: root.active
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        // The status, the time, the total and the payment state.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            StatusBadge {
                objectName: root.objectName + "_statusBadge"
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: implicitHeight
                status: root.record.status || 0
            }
            Item {
                Layout.fillWidth: true
            }
            ColumnLayout {
                spacing: 2
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 8
                    Text {
                        objectName: root.objectName + "_time"
                        text: root.time
                        color: Theme.textBody
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                    QORVVerticalDivider {
                        Layout.preferredHeight: 14
                    }
                    Text {
                        objectName: root.objectName + "_total"
                        text: root.total
                        color: Theme.textBody
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                    }
                }
                PaymentStateText {
                    objectName: root.objectName + "_paymentState"
                    Layout.alignment: Qt.AlignRight
                    debt: root.record.debt || 0
                    amountIsZero: root.amount === 0
                    status: root.record.status || 0
                    totalAmount: root.record.totalAmount || 0
                }
            }
        }
        QORVDivider {
            visible: root.hasActions
            Layout.fillWidth: true
        }
        QORVBackConfirmButton {
            objectName: root.objectName + "_actions"
            visible: root.hasActions
            enabled: root.offline === null || !root.offline.isSyncing
            Layout.fillWidth: true
            skipText: root.isOfflineBill ? "bills_delete" : "bills_cancel"
            applyText: root.isOfflineBill ? "bills_sync" : "bills_complete"
            isShowApply: root.canApply
            skipCloses: false
            onSkip: {
                if (!root.isOfflineBill)
                    root.controller.cancelAt(root.sourceRow)
                else if (root.isOfflineList)
                    root.offline.deleteAt(root.sourceRow)
                else
                    root.controller.deleteOfflineAt(root.sourceRow)
            }
            onApply: {
                if (root.isOfflineBill)
                    root.offline.syncOne(root.record.id)
                else
                    root.controller.completeAt(root.sourceRow)
            }
        }
    }
}
