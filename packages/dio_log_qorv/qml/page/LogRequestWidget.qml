pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.DioLog

// The request tab: the tip, the copy actions, the request's lines, its body (a JSON tree, or the
// block of a form's fields), its query parameters and its headers (masked).
QQC2.ScrollView {
    id: root
    objectName: "logRequest"
    required property LogDetailCtrl controller
    contentWidth: availableWidth

    ColumnLayout {
        width: root.availableWidth - 16
        x: 8
        spacing: 6

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            wrapMode: Text.Wrap
            text: "Tip: long press a key to copy the value to the clipboard"
            font.pixelSize: 10
            color: "red"
        }
        RowLayout {
            Layout.fillWidth: true
            CopyButton {
                objectName: "logRequest_copyAll"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "copy all"
                onClicked: root.controller.copyAll()
            }
            CopyButton {
                objectName: "logRequest_copyUrl"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "copy url"
                onClicked: root.controller.copyUrl()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            CopyButton {
                objectName: "logRequest_copyHeader"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "copy header"
                onClicked: root.controller.copyHeader()
            }
            CopyButton {
                objectName: "logRequest_copyBody"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "copy body"
                onClicked: root.controller.copyBody()
            }
            CopyButton {
                objectName: "logRequest_copyParams"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "copy prams"
                onClicked: root.controller.copyParams()
            }
        }

        SelectableLine {
            objectName: "logRequest_url"
            Layout.fillWidth: true
            name: "url"
            value: root.controller.url
            onCopyRequested: (text) => root.controller.copyText(text)
        }
        SelectableLine {
            objectName: "logRequest_method"
            Layout.fillWidth: true
            name: "method"
            value: root.controller.method
            onCopyRequested: (text) => root.controller.copyText(text)
        }
        SelectableLine {
            objectName: "logRequest_requestTime"
            Layout.fillWidth: true
            name: "requestTime"
            value: root.controller.requestTime
            onCopyRequested: (text) => root.controller.copyText(text)
        }
        SelectableLine {
            objectName: "logRequest_responseTime"
            Layout.fillWidth: true
            name: "responseTime"
            value: root.controller.responseTime
            onCopyRequested: (text) => root.controller.copyText(text)
        }
        SelectableLine {
            objectName: "logRequest_duration"
            Layout.fillWidth: true
            name: "duration"
            value: root.controller.durationText
            onCopyRequested: (text) => root.controller.copyText(text)
        }

        // The body: a JSON object as a tree, a form body as the block of its fields.
        SelectableLine {
            visible: root.controller.bodyKind === "map"
            Layout.fillWidth: true
            text: "body:"
        }
        JsonView {
            objectName: "logRequest_body"
            visible: root.controller.bodyKind === "map"
            Layout.fillWidth: true
            model: root.controller.bodyTree
            onCopyRequested: (text) => root.controller.copyText(text)
        }
        SelectableLine {
            objectName: "logRequest_formData"
            visible: root.controller.bodyKind === "form"
            Layout.fillWidth: true
            text: "formData:" + root.controller.formDataText
        }

        SelectableLine {
            Layout.fillWidth: true
            text: "params:"
        }
        JsonView {
            objectName: "logRequest_params"
            Layout.fillWidth: true
            model: root.controller.paramsTree
            onCopyRequested: (text) => root.controller.copyText(text)
        }
        SelectableLine {
            Layout.fillWidth: true
            text: "header:"
        }
        JsonView {
            objectName: "logRequest_header"
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            model: root.controller.headerTree
            onCopyRequested: (text) => root.controller.copyText(text)
        }
    }
}
