import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The session's store: its name centred, its address (only when it has one), its owner company
// and the owner's tax code.
QORVCardBase {
    id: root
    property var store: ({})
    readonly property string address: root.store.address ?? ""

    implicitHeight: column.implicitHeight + 24
    getShadow: false
    colorBorder: Theme.border

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Text {
            objectName: "currentStore_name"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.store.name ?? ""
            color: Theme.textHeading
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.weight: Font.Bold
        }
        RowLayout {
            objectName: "currentStore_addressRow"
            visible: root.address.length > 0
            Layout.fillWidth: true
            spacing: 8
            QORVIcon {
                source: Qt.resolvedUrl("icons/building.svg")
                color: Theme.appPrimaryColor
                size: 18
            }
            Text {
                objectName: "currentStore_address"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.address
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        Text {
            objectName: "currentStore_owner"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: Tr.t("companyManage_comOwnerName") + (root.store.comOwnerName ?? "")
            color: Theme.textBody
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Text {
            objectName: "currentStore_taxCode"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: Tr.t("companyManage_taxCode") + (root.store.comOwnerTaxCode ?? "")
            color: Theme.textBody
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
}
