pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.DioLog

// "Request Logs": the pooled exchanges, newest first, each row opening its detail page; the
// overlay action and "clear" in the title bar. Opening the page shows the floating button.
QQC2.Page {
    id: root
    objectName: "httpLogList"

    required property HttpLogListCtrl controller
    required property var routeEntry

    background: Rectangle { color: Theme.surfaceMuted }

    header: QQC2.ToolBar {
        Material.background: "white"
        Material.foreground: "black"
        RowLayout {
            anchors.fill: parent
            spacing: 0
            QQC2.ToolButton {
                objectName: "httpLogList_back"
                visible: Router.depth > 1
                icon.source: "qrc:/Qorv/DioLog/qml/icons/arrow_back.svg"
                onClicked: Router.back()
            }
            QQC2.Label {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                text: "Request Logs"
                font.pixelSize: 18
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            QQC2.ToolButton {
                objectName: "httpLogList_overlay"
                text: root.controller.overlayActionText
                font.capitalization: Font.MixedCase
                onClicked: root.controller.updateOverlayState(root)
            }
            QQC2.ToolButton {
                objectName: "httpLogList_clear"
                text: "clear"
                font.capitalization: Font.MixedCase
                onClicked: root.controller.clearLog()
            }
        }
    }

    QQC2.Label {
        objectName: "httpLogList_empty"
        visible: root.controller.empty
        anchors.centerIn: parent
        text: "no request log"
        font: Style.defText
        color: Style.defTextColor
    }

    ColumnLayout {
        visible: !root.controller.empty
        anchors.fill: parent
        spacing: 0
        QQC2.Label {
            objectName: "httpLogList_hint"
            visible: root.controller.hint.length > 0
            Layout.fillWidth: true
            Layout.margins: 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.controller.hint
            font: Style.defText
            color: "red"
        }
        ListView {
            id: list
            objectName: "httpLogList_rows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.controller.rows
            spacing: 4
            topMargin: 4
            bottomMargin: 4
            delegate: Rectangle {
                id: row
                required property int index
                required property string key
                required property string url
                required property string status
                required property bool statusOk
                required property string timeLine
                required property bool timeLineRed
                objectName: "httpLogRow_" + row.index
                x: 8
                width: list.width - 16
                height: column.implicitHeight + 16
                radius: 4
                color: tap.pressed ? Theme.surfacePressed : "white"
                border.color: Theme.divider
                Column {
                    id: column
                    x: 8
                    y: 8
                    width: row.width - 16
                    spacing: 2
                    Text {
                        objectName: "httpLogRow_url"
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        text: row.url
                        font: Style.defText
                        color: Style.defTextColor
                    }
                    Text {
                        objectName: "httpLogRow_status"
                        text: row.status
                        font: Style.defTextBold
                        color: row.statusOk ? "green" : "red"
                    }
                    Text {
                        objectName: "httpLogRow_time"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: row.timeLine
                        font: Style.defText
                        color: row.timeLineRed ? "red" : Style.defTextColor
                    }
                }
                MouseArea {
                    id: tap
                    objectName: "httpLogRow_tap"
                    anchors.fill: parent
                    onClicked: root.controller.openDetail(row.key)
                }
            }
        }
    }

    Component.onCompleted: DioLogOverlay.showDebugBtn(root)
}
