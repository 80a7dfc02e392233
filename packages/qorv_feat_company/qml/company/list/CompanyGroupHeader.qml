import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The header of an owner company's group: its name and tax code, a thin divider, the badge with
// its branch count above "Chi nhánh", and an arrow up while the group is open, down while it is
// closed. A tap opens or closes the group.
Rectangle {
    id: root
    property string ownerName
    property string taxCode
    property int branchCount: 0
    property bool open: false
    signal tap()

    implicitHeight: Math.max(texts.implicitHeight, badge.implicitHeight) + 20
    radius: 10
    color: Theme.cardThemeColor
    border.width: 1
    border.color: Theme.border

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 10

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "companyGroup_name"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.ownerName
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            Text {
                objectName: "companyGroup_taxCode"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: Tr.t("companyManage_taxCode") + root.taxCode
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        QORVVerticalDivider {
            Layout.fillHeight: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
        }
        ColumnLayout {
            id: badge
            spacing: 2
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 28
                height: 28
                radius: 14
                color: Theme.appPrimaryColor
                Text {
                    objectName: "companyGroup_badge"
                    anchors.centerIn: parent
                    text: String(root.branchCount)
                    color: Theme.cardThemeColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Bold
                }
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: Tr.t("companyManage_branch")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
        QORVIcon {
            objectName: "companyGroup_arrow"
            glyph: root.open ? "expand_less" : "expand_more"
            color: Theme.textSecondary
            size: 24
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
