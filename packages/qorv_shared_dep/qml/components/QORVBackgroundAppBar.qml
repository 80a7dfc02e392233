import QtQuick
import QtQuick.Layouts
import Qorv.Core

// The standard application bar: the title centred, `actions` at the right, on the primary blue.
// With `backButton` the leading slot holds `leading` or a back arrow; the arrow runs `back`
// when the caller handles it (`customBack`), else the page's leave guard, else Router.back().
Rectangle {
    id: root
    objectName: "backgroundAppBar"
    property string title
    property Component titleItem: null
    property Component leading: null
    default property alias actions: actionRow.data
    property bool backButton: true
    property color backButtonColor: "white"
    property color titleColor: "white"
    property bool customBack: false
    signal back()

    function goBack() {
        if (root.customBack) {
            root.back()
            return
        }
        for (let p = root.parent; p; p = p.parent) {
            if (p.isLeaveGuard === true && typeof p.requestBack === "function") {
                p.requestBack()
                return
            }
        }
        Router.back()
    }

    implicitWidth: parent ? parent.width : 360
    implicitHeight: 56
    color: Theme.appPrimaryColor

    Item {
        id: leadingSlot
        visible: root.backButton
        width: root.backButton ? 56 : 0
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        ComponentHost {
            anchors.centerIn: parent
            component: root.leading
        }
        Item {
            objectName: root.objectName + "_back"
            visible: root.leading === null
            anchors.fill: parent
            QORVIcon {
                anchors.centerIn: parent
                glyph: "arrow_back"
                color: root.backButtonColor
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.goBack()
            }
        }
    }
    Text {
        objectName: root.objectName + "_title"
        visible: root.titleItem === null
        anchors.centerIn: parent
        width: Math.max(0, parent.width - 2 * Math.max(leadingSlot.width, actionRow.width) - 16)
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t(root.title)
        color: root.titleColor
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.Wrap
    }
    ComponentHost {
        anchors.centerIn: parent
        component: root.titleItem
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }
}
