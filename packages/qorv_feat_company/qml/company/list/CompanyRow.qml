import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One store of an open group: its name, its address after a building icon ("Chưa có địa chỉ"
// when it has none) and, on the session's store, a bookmark at the right. A tap opens it.
Rectangle {
    id: root
    property string name
    property string address
    property bool isCurrent: false
    signal tap()

    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: Theme.cardThemeColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: "companyRow_name"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.name
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                QORVIcon {
                    source: Qt.resolvedUrl("icons/building.svg")
                    color: Theme.textSecondary
                    size: 16
                }
                Text {
                    objectName: "companyRow_address"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: root.address.length > 0 ? root.address : Tr.t("companyManage_notHaveAddress")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
        }
        QORVIcon {
            objectName: "companyRow_current"
            visible: root.isCurrent
            source: Qt.resolvedUrl("icons/bookmark.svg")
            color: Theme.appPrimaryColor
            size: 22
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
