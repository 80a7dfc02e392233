pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.CompanyManage

// The store list: the app bar with the plus button, the session's store, then the stores of the
// owner companies grouped by owner company (a spinner while they load, "Không có cửa hàng nào"
// when there are none). The whole screen on a phone, the left part of the window on a tablet or
// desktop.
Rectangle {
    id: root
    objectName: "companyPage"
    required property CompanyCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "companyList_appBar"
            Layout.fillWidth: true
            title: "companyManage_manageCompany"
            Item {
                implicitWidth: 44
                implicitHeight: 40
                Rectangle {
                    anchors.centerIn: parent
                    width: 34
                    height: 34
                    radius: 17
                    color: Theme.cardThemeColor
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/add.svg")
                        color: Theme.appPrimaryColor
                        size: 22
                    }
                }
                MouseArea {
                    objectName: "companyList_add"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.controller.addStore()
                    }
                }
            }
        }
        CurrentStoreCard {
            objectName: "companyList_current"
            Layout.fillWidth: true
            Layout.margins: 10
            store: root.controller.currentStore
        }
        Text {
            Layout.leftMargin: 12
            Layout.bottomMargin: 6
            text: Tr.t("companyManage_listCompany")
            color: Theme.textHeading
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QQC2.BusyIndicator {
                objectName: "companyList_spinner"
                anchors.centerIn: parent
                width: 24
                height: 24
                padding: 0
                visible: root.controller.isLoading
                running: visible
            }
            ListView {
                id: list
                objectName: "companyList_list"
                anchors.fill: parent
                visible: !root.controller.isLoading && root.controller.storeCount > 0
                clip: true
                spacing: 8
                leftMargin: 10
                rightMargin: 10
                bottomMargin: 10
                model: root.controller.rows
                delegate: Item {
                    id: line
                    required property var record
                    required property int index
                    readonly property bool isHeader: line.record.header
                    width: list.width - 20
                    height: line.isHeader ? header.implicitHeight : row.implicitHeight

                    CompanyGroupHeader {
                        id: header
                        objectName: "companyGroup_" + line.record.comOwnerId
                        visible: line.isHeader
                        width: parent.width
                        ownerName: line.record.comOwnerName ?? ""
                        taxCode: line.record.comOwnerTaxCode ?? ""
                        branchCount: line.record.branchCount ?? 0
                        open: line.record.open ?? false
                        onTap: root.controller.toggleGroup(line.record.comOwnerId)
                    }
                    CompanyRow {
                        id: row
                        objectName: "companyRow_" + line.record.id
                        visible: !line.isHeader
                        x: 12
                        width: parent.width - 12
                        name: line.record.name ?? ""
                        address: line.record.address ?? ""
                        isCurrent: line.record.isCurrent ?? false
                        onTap: {
                            if (TapGuard.accept(row))
                                root.controller.openStore(line.record.storeIndex)
                        }
                    }
                }
            }
            Text {
                objectName: "companyList_empty"
                visible: !root.controller.isLoading && root.controller.storeCount === 0
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Tr.t("companyManage_notHaveCompany")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
    }
}
