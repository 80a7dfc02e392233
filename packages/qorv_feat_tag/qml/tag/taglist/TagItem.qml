import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One member-card kind of the list: the kind icon, then its name in bold (with "(Thẻ mặc định)"
// on the default kind), "Số khách hàng" with the number of holders, and "Trạng thái thẻ" with
// "Đang hoạt động" in green (status 1) or "Ngừng hoạt động" in red. A tap opens the kind.
QORVCardBase {
    id: root
    objectName: "tagItem"
    property string name
    property bool isDefault: false
    property int customerCount: 0
    property bool isActive: false
    signal tap()

    implicitHeight: column.implicitHeight + 24
    getShadow: false
    colorBorder: Theme.border

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        TagCardIcon {
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name + (root.isDefault ? " (" + Tr.t("tag_default") + ")" : "")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: Tr.t("tag_totalCustomers")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Text {
                    objectName: root.objectName + "_count"
                    text: String(root.customerCount)
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: Tr.t("tag_status")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Text {
                    objectName: root.objectName + "_status"
                    text: Tr.t(root.isActive ? "tag_statusActive" : "tag_statusInactive")
                    color: root.isActive ? Theme.success : Theme.error
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
            }
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root))
                root.tap()
        }
    }
}
