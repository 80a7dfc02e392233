import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Shapes
import Qorv.Core

// The frame of a list page with a search bar (a BaseGetWidget with the shimmer): on the light
// grey background, the shimmer while the controller loads, otherwise the connection banner
// (`banner`, given by the caller: the shared package's QORVNoInternetBanner) above the body;
// the back-to-top button while the controller says the list is scrolled far enough.
Item {
    id: root
    objectName: "baseSearchAppBarWidget"
    property BaseRefreshGetxController controller: null
    property Component banner: null
    // The list the back-to-top button scrolls back to its start.
    property Flickable list: null
    default property alias body: bodyHolder.data
    readonly property bool isShowToTop: controller !== null && controller.isShowToTop

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }
    BaseGetWidget {
        id: base
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.Shimmer
        Column {
            anchors.fill: parent
            ComponentHost {
                id: bannerLoader
                width: parent.width
                height: implicitHeight
                fillWidth: true
                component: root.banner
            }
            Item {
                id: bodyHolder
                width: parent.width
                height: parent.height - bannerLoader.height
            }
        }
    }
    QQC2.RoundButton {
        objectName: "baseSearchAppBarWidget_toTop"
        visible: root.isShowToTop
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        background: Rectangle {
            radius: width / 2
            color: Theme.floatingAction
        }
        contentItem: Shape {
            implicitWidth: 30
            implicitHeight: 30
            ShapePath {
                strokeColor: "white"
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 15
                startY: 25
                PathLine { x: 15; y: 5 }
                PathMove { x: 6; y: 14 }
                PathLine { x: 15; y: 5 }
                PathLine { x: 24; y: 14 }
            }
        }
        onClicked: if (root.list) root.list.positionViewAtBeginning()
    }
}
