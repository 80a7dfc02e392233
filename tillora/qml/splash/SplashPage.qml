import QtQuick
import Tillora.App

// The first page ("/splash_app"): the splash while start-up runs; when the local store cannot be
// opened, its error and a retry.
SplashView {
    id: root
    objectName: "splashPage"
    required property SplashController controller
    required property var routeEntry

    failed: root.controller.failed
    errorText: root.controller.errorText
    onRetryRequested: root.controller.retry()
}
