import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.ProcessingArea

// The processing areas of a tablet or desktop: the list on three fifths of the width and, beside
// it, the detail of the area tapped there (its hint until one is, or an empty form for a new
// area). Leaving the list while the detail holds unsaved changes asks first.
FocusScope {
    id: root
    objectName: "processingAreaPageW"
    required property ProcessingAreaCtrl controller
    property var routeEntry: null
    // Made with the list's route on this layout.
    readonly property ProcessingAreaDetailCtrl detail: root.controller.detailCtrl

    focus: true
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 800

    // Leaving the list (the back key, the list's arrow): the detail pane's controller leaves at
    // once or asks first.
    QORVBackButton {
        anchors.fill: parent
        focus: true
        content: "processingArea_confirmBack"
        isCustomBack: root.detail !== null
        onCustomBack: root.detail.goBack()

        Row {
            anchors.fill: parent
            ProcessingAreaPage {
                width: root.width * 3 / 5
                height: parent.height
                controller: root.controller
            }
            Rectangle {
                width: 1
                height: parent.height
                color: Theme.divider
            }
            Loader {
                objectName: "processingAreaPageW_detail"
                width: root.width * 2 / 5 - 1
                height: parent.height
                active: root.detail !== null
                sourceComponent: ProcessingAreaDetailPage {
                    controller: root.detail
                }
            }
        }
    }
}
