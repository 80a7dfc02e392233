pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report
import Tillora.App

// The home tab: the greeting and logout, the open-shift banner of gas businesses, the service
// tiles, the create-order and invoice buttons, the to-do card, the dashboard charts and the
// floating support button. Everything behind the controls is the home controller's.
Item {
    id: root
    objectName: "homePage"
    required property HomeCtrl controller

    readonly property bool tablet: AppConfig.isTabletDevice

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        Rectangle {
            anchors.fill: parent
            color: Theme.scaffoldBackgroundColor
        }
        // The band the content scrolls over.
        Rectangle {
            objectName: "homeBackground"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: root.tablet ? root.height / 5 : root.height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.appPrimaryColor }
                GradientStop { position: 1; color: Theme.scaffoldBackgroundColor }
            }
        }

        Flickable {
            id: scroll
            objectName: "homeScroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: content
                x: 16
                width: scroll.width - 32
                spacing: 12

                Item { Layout.preferredHeight: 4 }

                HomeUserRow {
                    Layout.fillWidth: true
                    controller: root.controller
                }
                HomeOpenShiftBanner {
                    Layout.fillWidth: true
                    controller: root.controller
                }
                HomeTileCard {
                    Layout.fillWidth: true
                    controller: root.controller
                    tablet: root.tablet
                }
                QORVNoInternetBanner {
                    objectName: "homeNoInternet"
                    Layout.fillWidth: true
                }
                HomeHotButtons {
                    Layout.fillWidth: true
                    controller: root.controller
                }
                HomeTodoTask {
                    Layout.fillWidth: true
                    controller: root.controller
                }
                HomeChartWidget {
                    objectName: "homeChartArea"
                    Layout.fillWidth: true
                    chartCallback: root.controller.chartCallback
                    // Hidden, it keeps its state (its controllers keep loading).
                    visible: root.controller.showCharts
                }
                // The floating support button never covers the last content.
                Item { Layout.preferredHeight: 140 }
            }
        }

        HomeSupportButton {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            controller: root.controller
        }
    }
}
