import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core
import Qorv.Shared
import Tillora.App

QQC2.ApplicationWindow {
    id: root
    objectName: "appWindow"
    width: 1280
    height: 800
    minimumWidth: 390
    minimumHeight: 600
    visible: true
    title: Tr.t("label_appName")
    color: Theme.scaffoldBackgroundColor

    onWidthChanged: AppConfig.viewSize = Qt.size(width, height)
    onHeightChanged: AppConfig.viewSize = Qt.size(width, height)
    Component.onCompleted: {
        AppConfig.viewSize = Qt.size(width, height)
        // On Windows: full screen, never smaller than the start size, centred.
        WindowSetup.prepare(root)
    }

    // A tap on a place no control claims closes the on-screen keyboard.
    UnfocusTap {
        window: root
    }

    AppStack {
        id: stack
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: Router.back()
    }

    // Dialogs, sheets, snack bars, toasts and the loading overlay asked through UiBus.
    QORVOverlay {
        focusReturnTarget: stack
    }
}
