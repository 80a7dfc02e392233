import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core

// The base of every page bound to a controller: its content, and the three ways to show that
// the controller is busy: a spinner page or a shimmer placeholder instead of the content while
// `isLoading` (`loadingStyle`), a dimmed overlay that blocks the content while
// `isLoadingOverlay`, and the success tick over everything while `isShowSuccess`.
Item {
    id: root
    objectName: "baseGetWidget"

    enum LoadingStyle { None, Spinner, Shimmer }

    property BaseGetxController controller: null
    property int loadingStyle: BaseGetWidget.LoadingStyle.Spinner
    default property alias content: contentHolder.data

    readonly property bool isLoading: controller !== null && controller.isLoading
    readonly property bool isLoadingOverlay: controller !== null && controller.isLoadingOverlay
    readonly property bool isShowSuccess: controller !== null && controller.isShowSuccess
    readonly property bool phonePlatform: Qt.platform.os === "android" || Qt.platform.os === "ios"

    // The back guard: a back action is refused while the navigator is still moving pages.
    function allowBack() {
        return !(QQC2.StackView.view && QQC2.StackView.view.busy)
    }

    Item {
        id: contentHolder
        objectName: "baseGetWidget_content"
        anchors.fill: parent
        visible: !(root.isLoading && root.loadingStyle !== BaseGetWidget.LoadingStyle.None)
    }
    Item {
        objectName: "baseGetWidget_spinnerPage"
        anchors.fill: parent
        visible: root.isLoading && root.loadingStyle === BaseGetWidget.LoadingStyle.Spinner
        QQC2.BusyIndicator {
            anchors.centerIn: parent
            width: 20
            height: 20
            padding: 0
            running: parent.visible
        }
    }
    Loader {
        objectName: "baseGetWidget_shimmer"
        anchors.fill: parent
        active: root.isLoading && root.loadingStyle === BaseGetWidget.LoadingStyle.Shimmer
        sourceComponent: ShimmerLoading {}
    }
    Rectangle {
        objectName: "baseGetWidget_overlay"
        anchors.fill: parent
        visible: root.isLoadingOverlay
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            onWheel: (wheel) => wheel.accepted = true
        }
        QQC2.BusyIndicator {
            anchors.centerIn: parent
            width: root.phonePlatform ? 20 : 100
            height: width
            padding: 0
            running: parent.visible
        }
    }
    Rectangle {
        id: success
        objectName: "baseGetWidget_success"
        anchors.fill: parent
        visible: root.isShowSuccess
        color: Theme.scrimLight
        MouseArea {
            anchors.fill: parent
        }
        SuccessTick {
            id: tick
            readonly property real windowWidth: root.Window.window ? root.Window.window.width : root.width
            width: windowWidth / 5
            height: width
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            transform: Translate {
                id: slide
                y: 0
            }
        }
        onVisibleChanged: if (visible) slideIn.restart()
        NumberAnimation {
            id: slideIn
            target: slide
            property: "y"
            from: success.height / 2
            to: 0
            duration: 500
            easing.type: Easing.OutCubic
        }
    }
}
