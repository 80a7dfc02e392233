import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The e-invoice account link on a tablet or desktop: the app bar unless the page is embedded in
// the settings screen's detail pane, the form, then "set up later" (opened by route only) and
// "update", a third of the window wide. A user without the right to link sees no form.
Item {
    id: root
    objectName: "configAccountPageW"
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
                    x: 24
                    y: 16
                    width: scroll.availableWidth - 48
                    controller: root.controller
                    onSubmitted: root.verify()
                }
            }
            RowLayout {
                visible: root.controller.accessGranted
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 12
                Item {
                    Layout.fillWidth: true
                }
                QORVButtonBorder {
                    objectName: "configAccount_setUpLater"
                    visible: root.routeEntry !== null
                    Layout.preferredWidth: AppConfig.viewSize.width / 3
                    Layout.preferredHeight: 44
                    text: "configAccount_setUpLater"
                    borderColor: Theme.appPrimaryColor
                    textColor: Theme.appPrimaryColor
                    onTap: root.controller.forLater()
                }
                QORVElevatedButton {
                    objectName: "configAccount_update"
                    Layout.preferredWidth: AppConfig.viewSize.width / 3
                    Layout.preferredHeight: 44
                    text: "configAccount_update"
                    color: Theme.appPrimaryColor
                    onPressed: root.verify()
                }
            }
        }
    }
}
