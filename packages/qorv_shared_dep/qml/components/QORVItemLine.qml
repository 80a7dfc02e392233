import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The rounded menu row of settings-style menus: a leading icon (the logo when none is given),
// the title (shown as given, not translated), an optional subtitle and a trailing chevron. A tap
// runs `tap`, through the tap guard when `isDelay`.
Rectangle {
    id: root
    objectName: "itemLine"
    property string title
    property string subtitle
    property real fontSize: 14
    property int fontWeight: Font.Normal
    property bool isDelay: true
    property bool isShowLeading: true
    property url leading
    property Component trailing: chevron
    property real contentPadding: 0
    property real margin: 8
    property var actionKey: root
    signal tap()

    implicitWidth: parent ? parent.width : 360
    implicitHeight: Math.max(48, row.implicitHeight + 16) + 2 * contentPadding
    color: "white"
    radius: 8

    Component {
        id: chevron
        QORVIcon {
            glyph: "chevron_right"
            size: 25
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.margin + root.contentPadding
        anchors.rightMargin: root.margin + root.contentPadding
        spacing: 12
        Item {
            objectName: "itemLine_leading"
            visible: root.isShowLeading
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            QORVIcon {
                visible: root.leading.toString().length > 0
                anchors.fill: parent
                source: root.leading
                color: "black"
            }
            Rectangle {
                objectName: "itemLine_logo"
                visible: root.leading.toString().length === 0
                anchors.fill: parent
                radius: 12
                color: "white"
                border.color: Theme.controlBorder
                border.width: 0.5
                clip: true
                Image {
                    anchors.fill: parent
                    anchors.margins: 2
                    source: QORVAssets.logo
                    sourceSize: Qt.size(48, 48)
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            QORVText {
                objectName: "itemLine_title"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.title
                fontSize: root.fontSize
                fontWeight: root.fontWeight
            }
            Text {
                visible: root.subtitle.length > 0
                Layout.fillWidth: true
                text: root.subtitle
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        ComponentHost {
            component: root.trailing
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (!root.isDelay || TapGuard.accept(root.actionKey))
                root.tap()
        }
    }
}
