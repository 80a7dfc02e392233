import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The simple-voucher list on a tablet or desktop, and the first tab of the voucher management
// page: two halves of equal width. The left one holds the list under "Quản lý voucher"; the right
// one "Nhấn vào voucher để xem chi tiết" while nothing is open, otherwise the form of the open
// voucher (or of a new one), rebuilt for every opening. On a phone it is the list alone, without
// app bar; the form opens as its own page there.
Rectangle {
    id: root
    objectName: "voucherManagementPageW"
    required property VoucherManagementCtrl controller
    property var routeEntry: null

    readonly property bool wide: root.controller.isTabletLayout

    width: parent ? parent.width : 1280
    height: parent ? parent.height : 800
    color: Theme.scaffoldBackgroundColor

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "voucherManagement_appBar"
                Layout.fillWidth: true
                visible: root.wide
                title: "promotion_voucherManagement"
                backButton: false
            }
            ListVoucherWidget {
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: root.controller
            }
        }
        QORVVerticalDivider {
            Layout.fillHeight: true
            visible: root.wide
        }
        Item {
            objectName: "voucherManagement_detail"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            visible: root.wide

            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                visible: !root.controller.hasDetail
                QORVBackgroundAppBar {
                    objectName: "voucherManagement_detailAppBar"
                    Layout.fillWidth: true
                    title: ""
                    backButton: false
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    QORVListEmpty {
                        objectName: "voucherManagement_hint"
                        anchors.centerIn: parent
                        width: parent.width
                        message: "voucher_clickVoucherToSeeDetail"
                    }
                }
            }
            Loader {
                id: pane
                objectName: "voucherManagement_form"
                anchors.fill: parent
                // A new page (with its own form controller) for every opening, even of the same voucher.
                property int serial: root.controller.detailSerial
                onSerialChanged: {
                    active = false
                    active = Qt.binding(() => root.wide && root.controller.hasDetail)
                }
                active: root.wide && root.controller.hasDetail
                sourceComponent: Item {
                    id: holder
                    // The list makes the page's form controller, registered for the page's life.
                    readonly property CreateVoucherCtrl form: root.controller.detailController(holder)
                    CreateVoucherPage {
                        anchors.fill: parent
                        visible: holder.form !== null
                        controller: holder.form
                    }
                }
            }
        }
    }
}
