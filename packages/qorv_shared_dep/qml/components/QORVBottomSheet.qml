import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The frame of every sheet: a title row with a close button and a body, placed for the device
// (SheetGeometry): at the bottom and full width on a phone, floating on a tablet or desktop.
// It fills its host (the window overlay, or a popup) and places its box inside. A sheet shown
// through UiBus gets `sheetId`; `close(result)` closes it with that result.
Item {
    id: root
    objectName: "bottomSheet"

    property string title
    default property alias content: body.data
    property bool isSecondDisplay: false
    property bool isMiniSize: false
    property real miniSizeHeight: 0
    // The close button at the right end of the title row; null (or an empty Item) hides it.
    property Component closeButton: standardClose
    property real contentPadding: 0
    property real paddingBottom: 0
    property real paddingTop: 0
    property bool noAppBar: false
    property color backgroundColor: "white"
    property real maxWidth: 0
    property int alignment: Qt.AlignCenter
    property bool isFitContent: false
    property real boxPadding: 8

    // Set by the overlay for sheets shown through UiBus.
    property int sheetId: 0
    property var controller: null

    readonly property alias geometry: geo
    readonly property alias box: box
    readonly property real titleRowHeight: noAppBar ? 0 : titleRow.height
    readonly property real bottomSpace: geo.floating ? 20 : 0
    // The body's own height in mini size with `isFitContent`.
    readonly property real contentHeight: body.childrenRect.height

    signal closeRequested(var result)

    function close(result) {
        if (root.sheetId > 0)
            UiBus.closeSheet(root.sheetId, result)
        else
            root.closeRequested(result)
    }

    anchors.fill: parent

    SheetGeometry {
        id: geo
        secondDisplay: root.isSecondDisplay
        maxWidth: root.maxWidth
        paddingTop: root.paddingTop
        paddingBottom: root.paddingBottom
        miniSizeHeight: root.miniSizeHeight
    }

    Component {
        id: standardClose
        Item {
            objectName: "bottomSheet_close"
            implicitWidth: 32
            implicitHeight: 32
            QORVIcon {
                anchors.centerIn: parent
                glyph: "close"
                color: Theme.appPrimaryColor
                size: 24
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.close(undefined)
            }
        }
    }

    Rectangle {
        id: box
        objectName: "bottomSheet_box"
        readonly property real chrome: 5 + root.titleRowHeight + root.bottomSpace
        readonly property real bodyHeight: {
            const room = geo.maxHeight - chrome
            if (!root.isMiniSize)
                return Math.max(0, room)
            const wanted = root.isFitContent ? root.contentHeight : geo.miniBodyHeight
            return Math.max(0, Math.min(wanted, room))
        }
        readonly property real areaTop: geo.topInset
        readonly property real areaHeight: root.height - geo.topInset - root.paddingBottom

        width: geo.sheetWidth
        height: chrome + bodyHeight
        color: root.backgroundColor
        radius: geo.floating ? 8 : 4
        x: {
            if (!geo.floating)
                return (root.width - width) / 2
            if (root.alignment & Qt.AlignLeft)
                return 0
            if (root.alignment & Qt.AlignRight)
                return root.width - width
            return (root.width - width) / 2
        }
        y: {
            if (!geo.floating || root.alignment & Qt.AlignBottom)
                return areaTop + areaHeight - height
            if (root.alignment & Qt.AlignTop)
                return areaTop
            return areaTop + (areaHeight - height) / 2
        }

        // Square bottom corners on a phone.
        Rectangle {
            visible: !geo.floating
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        // A tap inside the sheet never reaches the barrier behind it.
        MouseArea {
            anchors.fill: parent
        }

        Item {
            id: inner
            anchors.fill: parent
            anchors.leftMargin: root.boxPadding + root.contentPadding
            anchors.rightMargin: root.boxPadding + root.contentPadding
            anchors.topMargin: 5
            anchors.bottomMargin: root.bottomSpace

            RowLayout {
                id: titleRow
                visible: !root.noAppBar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: root.noAppBar ? 0 : Math.max(32, titleText.implicitHeight + 8)
                spacing: 0
                Item {
                    Layout.preferredWidth: 32
                }
                Text {
                    id: titleText
                    objectName: "bottomSheet_title"
                    Layout.fillWidth: true
                    text: Tr.t(root.title)
                    color: Theme.appPrimaryColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                ComponentHost {
                    Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    component: root.closeButton
                }
            }
            Item {
                id: body
                objectName: "bottomSheet_body"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: titleRow.bottom
                height: box.bodyHeight
                clip: true
            }
        }
    }
}
