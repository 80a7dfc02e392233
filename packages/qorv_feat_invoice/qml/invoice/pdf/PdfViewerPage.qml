pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Pdf
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// The invoice's PDF: "XEM HÓA ĐƠN" over the pages, one under the other in one scroll, with zoom
// and text selection. The share icon hands the file to the share sheet (phones) or stores an
// image of what the viewer shows and opens it (desktops).
FocusScope {
    id: root
    objectName: "pdfViewerPage"
    required property InvoiceViewController controller
    property var routeEntry: null

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    Connections {
        target: root.controller
        function onCaptureRequested(scale) {
            const grabbed = captureArea.grabToImage(function(result) {
                root.controller.shareInvoiceWin(result.image)
            }, Qt.size(captureArea.width * scale, captureArea.height * scale))
            if (!grabbed)
                root.controller.shareInvoiceWin(null)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "pdfViewer_appBar"
            Layout.fillWidth: true
            color: "transparent"
            backButtonColor: Theme.textPrimary
            titleColor: Theme.textPrimary
            title: Tr.t("invoice_viewInvoice").toUpperCase()
            Item {
                objectName: "pdfViewer_share"
                visible: root.controller.hasFile
                implicitWidth: 44
                implicitHeight: 40
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/share.svg")
                    color: "black"
                    size: 22
                }
                MouseArea {
                    objectName: "pdfViewer_share_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.controller.shareInvoice()
                    }
                }
            }
        }

        Item {
            id: captureArea
            objectName: "pdfViewer_captureArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            PdfDocument {
                id: document
                objectName: "pdfViewer_document"
                source: root.controller.fileUrl
            }
            PdfMultiPageView {
                id: viewer
                objectName: "pdfViewer_view"
                anchors.fill: parent
                visible: root.controller.hasFile
                document: document
            }
        }
    }
}
