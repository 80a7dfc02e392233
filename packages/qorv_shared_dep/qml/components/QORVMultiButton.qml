pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core

// The action bar at the bottom of detail and selling screens: an optional secondary bordered
// button, the main button and an optional menu button that opens the further actions
// (`menuItems`, e.g. QORVItemBottomSheet rows) in a sheet titled "Thao tác".
Rectangle {
    id: root
    objectName: "multiButton"

    property string text
    property string secondText
    property bool isShowMore: false
    property bool isShowSecond: false
    property list<Item> menuItems
    property string menuTitle: "label_menu"
    property url icon
    property url secondIcon
    property int menuAlignment: Qt.AlignCenter
    property real menuPaddingBottom: 0
    property real menuHeight: 0
    property int secondFlex: 1
    property color backgroundColor: "white"
    property color mainColor: Theme.appPrimaryColor

    signal pressed()
    signal second()

    function openMenu() {
        menu.open()
    }

    implicitWidth: parent ? parent.width : 360
    implicitHeight: 58
    color: "transparent"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 50
        color: root.backgroundColor

        RowLayout {
            anchors.fill: parent
            spacing: 0
            QORVButtonBorder {
                objectName: "multiButton_second"
                visible: root.isShowSecond
                Layout.leftMargin: 8
                Layout.fillWidth: true
                Layout.preferredWidth: root.secondFlex * 100
                Layout.preferredHeight: 40
                text: root.secondText
                icon: root.secondIcon
                textColor: Theme.appPrimaryColor
                borderColor: Theme.appPrimaryColor
                onTap: root.second()
            }
            QORVElevatedButton {
                objectName: "multiButton_main"
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.fillWidth: true
                Layout.preferredWidth: (root.isShowSecond ? 2 : 5) * 100
                Layout.preferredHeight: 40
                text: root.text
                icon: root.icon
                color: root.mainColor
                maxLine: 2
                onPressed: root.pressed()
            }
            QORVContainerBorder {
                objectName: "multiButton_more"
                visible: root.isShowMore
                Layout.rightMargin: 8
                Layout.preferredWidth: 70
                Layout.preferredHeight: 40
                color: Theme.border
                isNoBorder: true
                tappable: true
                guarded: true
                onTap: root.openMenu()
                QORVIcon {
                    anchors.centerIn: parent
                    glyph: "more_horiz"
                    color: "black"
                }
            }
        }
    }

    QORVSheetPopup {
        id: menu
        objectName: "multiButton_menu"
        sheet: Component {
            QORVBottomSheet {
                title: root.menuTitle
                isMiniSize: true
                miniSizeHeight: root.menuHeight
                paddingBottom: root.menuPaddingBottom
                alignment: root.menuAlignment
                maxWidth: AppConfig.isWinDevice ? AppConfig.viewSize.width / 3 : 0
                Flickable {
                    anchors.fill: parent
                    contentHeight: menuColumn.implicitHeight
                    clip: true
                    Column {
                        id: menuColumn
                        width: parent.width
                        children: root.menuItems
                    }
                }
            }
        }
    }
}
