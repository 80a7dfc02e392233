import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Tillora.App

// The greeting: a person icon, "Xin chào" with (for gas businesses) the user's name and the
// store's name, and the logout button.
RowLayout {
    id: root
    objectName: "homeUserRow"
    required property HomeCtrl controller
    spacing: 12

    Rectangle {
        Layout.preferredWidth: 44
        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignTop
        radius: 22
        color: "white"
        QORVIcon {
            anchors.centerIn: parent
            glyph: "person"
            color: Theme.appPrimaryColor
            size: 28
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            objectName: "homeHello"
            text: Tr.t("home_hello")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Text {
            objectName: "homeUserName"
            Layout.fillWidth: true
            visible: root.controller.isGasBusiness
            text: root.controller.greetingName
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            objectName: "homeStoreName"
            Layout.fillWidth: true
            text: root.controller.storeName
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    // The white-outlined logout button.
    QORVContainerBorder {
        objectName: "homeLogout"
        Layout.alignment: Qt.AlignTop
        implicitWidth: logoutText.implicitWidth + 24
        implicitHeight: 34
        radius: 17
        color: "transparent"
        borderColor: "white"
        tappable: true
        guarded: true
        onTap: root.controller.funcLogout()
        Text {
            id: logoutText
            anchors.centerIn: parent
            text: Tr.t("home_logoutBtn")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
        }
    }
}
