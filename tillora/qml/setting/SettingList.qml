pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Tillora.App

// The settings list, the same on both layouts: the account, company management, the store
// section, the application section and the information lines with the two hidden gestures.
// Every row forwards its tap to the controller, which guards it and chooses what opens.
Flickable {
    id: root
    objectName: "settingList"

    required property SettingCtrl controller
    // The desktop layout: the logout button lives in the app bar, dividers are taller.
    property bool wide: false

    function icon(name) {
        return "qrc:/Tillora/App/qml/setting/icons/" + name + ".svg"
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: column.implicitHeight + 16

    Component {
        id: chevron
        QORVIcon {
            glyph: "chevron_right"
            size: 25
        }
    }
    component SectionDivider: Rectangle {
        width: column.width
        height: root.wide ? 8 : 1
        color: root.wide ? Theme.scaffoldBackgroundColor : Theme.divider
    }

    Column {
        id: column
        width: root.width
        topPadding: 8

        // 1. The account.
        Item {
            objectName: "settingAccount"
            width: column.width
            height: 72
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 12
                Rectangle {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 22
                    color: Theme.surfaceAccent
                    QORVIcon {
                        anchors.centerIn: parent
                        source: root.icon("person")
                        color: Theme.appPrimaryColor
                        size: 26
                    }
                }
                Text {
                    objectName: "settingAccount_name"
                    Layout.fillWidth: true
                    text: root.controller.userName
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                    color: Theme.appPrimaryColor
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                SettingLogoutButton {
                    objectName: "settingLogout"
                    visible: !root.wide
                    onTap: root.controller.logout()
                }
            }
        }
        SectionDivider {}

        // 2. Company management, while the "COMPANY" entry is active.
        QORVItemLine {
            objectName: "settingRow_companyManage"
            visible: root.controller.showCompanyManage
            width: column.width
            color: "transparent"
            title: root.controller.companyManageTitle
            leading: root.icon("storefront")
            onTap: root.controller.tapRow("companyManage")
        }
        SectionDivider {
            visible: root.controller.showCompanyManage
        }

        // 3. The store section.
        // A count, not the list itself: Qt 6.4 warns on required properties of list models.
        Repeater {
            model: root.controller.storeRows.length
            delegate: QORVItemLine {
                id: storeRow
                required property int index
                readonly property var row: root.controller.storeRows[storeRow.index] || ({})
                objectName: "settingRow_" + storeRow.row.id
                width: column.width
                color: storeRow.row.highlighted ? Theme.rowSelected : "transparent"
                title: Tr.t(storeRow.row.title || "")
                leading: root.icon(storeRow.row.icon)
                trailing: storeRow.row.chevron ? chevron : null
                onTap: root.controller.tapRow(storeRow.row.id)
            }
        }
        SectionDivider {}

        // 4. The application section.
        Repeater {
            model: root.controller.appRows.length
            delegate: QORVItemLine {
                id: appRow
                required property int index
                readonly property var row: root.controller.appRows[appRow.index] || ({})
                objectName: "settingRow_" + appRow.row.id
                width: column.width
                color: "transparent"
                title: Tr.t(appRow.row.title || "")
                leading: root.icon(appRow.row.icon)
                trailing: chevron
                onTap: root.controller.tapRow(appRow.row.id)
            }
        }
        SectionDivider {}

        // 5. The version line (a double tap opens the log viewer) and the about line (seven taps
        // open the environment selector).
        Item {
            width: column.width
            height: versionRow.height
            QORVItemLine {
                id: versionRow
                objectName: "settingRow_version"
                width: parent.width
                color: "transparent"
                title: root.controller.versionLine
                leading: root.icon("smartphone")
                trailing: null
                isDelay: false
            }
            MouseArea {
                objectName: "settingRow_version_area"
                anchors.fill: parent
                onDoubleClicked: root.controller.versionDoubleTapped(versionRow)
            }
        }
        ClickCounterWidget {
            objectName: "settingRow_about"
            width: column.width
            height: aboutRow.implicitHeight
            targetCount: 7
            showFeedback: true
            onCountReached: root.controller.aboutCountReached()
            QORVItemLine {
                id: aboutRow
                width: parent.width
                color: "transparent"
                title: Tr.t("profile_aboutUs")
                subtitle: root.controller.aboutSubtitle
                trailing: null
                isDelay: false
            }
        }
    }
}
