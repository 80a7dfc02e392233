pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.DioLog

// One exchange: the url as title, three sliding tabs (request, response, failure) and the bar
// that chooses them.
QQC2.Page {
    id: root
    objectName: "logWidget"

    required property LogDetailCtrl controller
    required property var routeEntry

    // The page takes the size it is given (the wrapping title would otherwise size it in a loop).
    implicitWidth: 390
    implicitHeight: 844

    header: QQC2.ToolBar {
        Material.background: "white"
        Material.foreground: "black"
        RowLayout {
            anchors.fill: parent
            spacing: 0
            QQC2.ToolButton {
                objectName: "logWidget_back"
                icon.source: "qrc:/Qorv/DioLog/qml/icons/arrow_back.svg"
                onClicked: Router.back()
            }
            Text {
                objectName: "logWidget_title"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.rightMargin: 8
                text: root.controller.url
                font.pixelSize: 11
                color: "black"
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }

    QQC2.SwipeView {
        id: pages
        objectName: "logWidget_pages"
        anchors.fill: parent
        clip: true
        currentIndex: root.controller.selectedTab
        onCurrentIndexChanged: root.controller.selectedTab = pages.currentIndex
        Component.onCompleted: pages.contentItem.highlightMoveDuration = 300

        LogRequestWidget {
            controller: root.controller
        }
        LogResponseWidget {
            controller: root.controller
        }
        LogErrorWidget {
            controller: root.controller
        }
    }

    footer: QQC2.TabBar {
        id: bar
        objectName: "logWidget_bar"
        currentIndex: root.controller.selectedTab
        Material.accent: Theme.appPrimaryColor
        QQC2.TabButton {
            objectName: "logWidget_tabRequest"
            text: "Request"
            font.capitalization: Font.MixedCase
            icon.source: "qrc:/Qorv/DioLog/qml/icons/request.svg"
            display: QQC2.AbstractButton.TextUnderIcon
            onClicked: root.controller.selectedTab = 0
        }
        QQC2.TabButton {
            objectName: "logWidget_tabResponse"
            text: "Response"
            font.capitalization: Font.MixedCase
            icon.source: "qrc:/Qorv/DioLog/qml/icons/response.svg"
            display: QQC2.AbstractButton.TextUnderIcon
            onClicked: root.controller.selectedTab = 1
        }
        QQC2.TabButton {
            objectName: "logWidget_tabError"
            text: "Error"
            font.capitalization: Font.MixedCase
            icon.source: "qrc:/Qorv/DioLog/qml/icons/error.svg"
            display: QQC2.AbstractButton.TextUnderIcon
            onClicked: root.controller.selectedTab = 2
        }
    }
}
