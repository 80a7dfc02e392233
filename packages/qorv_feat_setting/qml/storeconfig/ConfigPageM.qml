import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The store configuration on a phone: the app bar, the body and the full-width Save button.
// Leaving by the back key or the app bar asks first.
QORVBackButton {
    id: root
    objectName: "configPageM"
    required property ConfigCtl controller
    property var routeEntry: null
    readonly property var routeArgument: root.routeEntry ? root.routeEntry.arguments : undefined
    readonly property bool embedded: root.controller.isEmbedded(root.routeArgument)

    content: "config_checkBackConfig"
    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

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
                objectName: "configAppBar"
                visible: !root.embedded
                Layout.fillWidth: true
                title: "config_config"
            }
            ConfigBody {
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: root.controller
                routeArgument: root.routeArgument
            }
        }
    }
}
