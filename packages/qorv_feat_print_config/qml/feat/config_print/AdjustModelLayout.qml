pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The editor's screen: the app bar titled by the template type, the rows under the loading
// overlay, and the save button at the bottom. On a phone the rows fill the width; wide, they and
// the button stand in a centred column that reads well, and the row sheet floats a third of the
// window wide.
Rectangle {
    id: root
    objectName: wide ? "adjustModelPageW" : "adjustModelPageM"

    required property AdjustModelCtrl controller
    property bool wide: false

    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property real columnWidth: wide ? Math.min(width - 32, 760) : width

    color: root.wide ? Theme.scaffoldBackgroundColor : "white"

    function openRow(index) {
        editPopup.index = index
        editPopup.open()
    }

    QORVBackgroundAppBar {
        id: appBar
        objectName: "adjustModel_appBar"
        width: parent.width
        title: {
            root.controller.type
            return root.controller.titleKey()
        }
    }

    BaseGetWidget {
        objectName: "adjustModel_body"
        anchors.top: appBar.bottom
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        Rectangle {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: root.wide ? 16 : 0
            anchors.bottomMargin: root.wide ? 16 : 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.columnWidth
            color: "white"
            radius: root.wide ? 8 : 0
            clip: true

            ListView {
                id: list
                objectName: "adjustModel_list"
                anchors.fill: parent
                model: root.controller.count
                boundsBehavior: Flickable.StopAtBounds
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
                delegate: AdjustModelItem {
                    width: list.width
                    controller: root.controller
                    isLast: index === list.count - 1
                    onEditRequested: (row) => root.openRow(row)
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        objectName: "adjustModel_bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 40 + 2 * 12
        color: "white"
        QORVDivider {
            anchors.top: parent.top
            width: parent.width
        }
        QORVElevatedButton {
            objectName: "adjustModel_save"
            anchors.centerIn: parent
            width: root.wide ? Math.min(root.columnWidth, 480) : parent.width - 32
            text: "configPrint_previewAndSave"
            color: Theme.appPrimaryColor
            isLoading: root.controller.isLoadingOverlay
            onPressed: root.controller.previewAndSave()
        }
    }

    QORVSheetPopup {
        id: editPopup
        objectName: "adjustModel_editPopup"
        property int index: -1
        sheet: Component {
            PrintConfigBottomSheet {
                editor: root.controller
                index: editPopup.index
                maxWidth: root.wide ? Math.max(420, root.windowWidth / 3) : 0
            }
        }
    }
}
