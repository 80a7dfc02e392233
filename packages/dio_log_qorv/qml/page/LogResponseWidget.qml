pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.DioLog

// The response tab: the expand-all switch and the font size, the tip, then the response's
// headers and body as JSON trees with their "copy json" actions ("no response" while none).
QQC2.ScrollView {
    id: root
    objectName: "logResponse"
    required property LogDetailCtrl controller
    contentWidth: availableWidth

    ColumnLayout {
        width: root.availableWidth - 16
        x: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Text {
                objectName: "logResponse_expandLabel"
                text: root.controller.responseExpandAll ? "shrink all" : "expand all"
                font.pixelSize: 14
            }
            QQC2.Switch {
                objectName: "logResponse_expandAll"
                checked: root.controller.responseExpandAll
                onToggled: root.controller.responseExpandAll = checked
            }
            QQC2.Slider {
                objectName: "logResponse_fontSize"
                Layout.fillWidth: true
                from: 1
                to: 30
                stepSize: 0
                value: root.controller.fontSize
                onMoved: root.controller.fontSize = value
            }
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "Tip: long press a key to copy the value to the clipboard"
            font.pixelSize: 10
            color: "red"
        }

        CopyButton {
            objectName: "logResponse_copyHeaders"
            text: "copy json"
            onClicked: root.controller.copyResponseHeaders()
        }
        SelectableLine {
            Layout.fillWidth: true
            text: "headers:"
            font.pixelSize: root.controller.fontSize
        }
        JsonView {
            objectName: "logResponse_headers"
            Layout.fillWidth: true
            model: root.controller.responseHeadersTree
            fontSize: root.controller.fontSize
            onCopyRequested: (text) => root.controller.copyText(text)
        }

        CopyButton {
            objectName: "logResponse_copyData"
            text: "copy json"
            onClicked: root.controller.copyResponseData()
        }
        SelectableLine {
            Layout.fillWidth: true
            text: "response.data:"
            font.pixelSize: root.controller.fontSize
        }
        JsonView {
            objectName: "logResponse_data"
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            model: root.controller.responseDataTree
            fontSize: root.controller.fontSize
            onCopyRequested: (text) => root.controller.copyText(text)
        }
    }
}
