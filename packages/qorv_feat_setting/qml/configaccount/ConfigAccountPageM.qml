import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The e-invoice account link on a phone: the app bar, the form, then "set up later" and
// "update" sharing one row. A user without the right to link sees no form.
Item {
    id: root
    objectName: "configAccountPageM"
    required property ConfigAccountCtl controller
    property var routeEntry: null
    readonly property var routeArgument: root.routeEntry ? root.routeEntry.arguments : undefined

    function verify() {
        form.validateFields()
        root.controller.tapVerify(root.routeArgument)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }
    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "configAccountAppBar"
                visible: !root.controller.isEmbedded(root.routeArgument)
                Layout.fillWidth: true
                title: "configAccount_connectBillexa"
            }
            QQC2.ScrollView {
                id: scroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                clip: true
                ConfigAccountForm {
                    id: form
                    visible: root.controller.accessGranted
                    x: 12
                    y: 12
                    width: scroll.availableWidth - 24
                    controller: root.controller
                    onSubmitted: root.verify()
                }
            }
            RowLayout {
                visible: root.controller.accessGranted
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 12
                QORVButtonBorder {
                    objectName: "configAccount_setUpLater"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 44
                    text: "configAccount_setUpLater"
                    borderColor: Theme.appPrimaryColor
                    textColor: Theme.appPrimaryColor
                    onTap: root.controller.forLater()
                }
                QORVElevatedButton {
                    objectName: "configAccount_update"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 44
                    text: "configAccount_update"
                    color: Theme.appPrimaryColor
                    onPressed: root.verify()
                }
            }
        }
    }
}
