// The section headers need a list file without the bound-component pragma: on Qt 6.4 a section
// delegate of such a file cannot be made.
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// The invoices grouped by date: each section's header ("Ngày 12/05/2024 (2)") stays pinned at the
// top while its rows scroll under it; pull-to-refresh and load-more around them. With no invoice,
// the centred empty text.
Item {
    id: root
    objectName: "invoiceList"
    required property InvoicesCtrl controller
    readonly property alias view: list

    QORVSmartRefresher {
        objectName: root.objectName + "_refresher"
        anchors.fill: parent
        enablePullUp: list.count > 0
        refreshing: root.controller.isRefreshing
        loadingMore: root.controller.isLoadingMore
        onRefresh: root.controller.refreshList()
        onLoadMore: root.controller.loadMoreList()

        ListView {
            id: list
            objectName: root.objectName + "_view"
            anchors.fill: parent
            clip: true
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds
            model: root.controller.invoices
            onContentYChanged: root.controller.onScrollOffset(list.contentY - list.originY)
            section.property: "section"
            section.criteria: ViewSection.FullString
            section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
            section.delegate: InvoiceSectionHeader {
                width: list.width
                model: root.controller.invoices
            }
            delegate: InvoiceRow {
                required property int index
                objectName: "invoiceRow_" + index
                width: list.width
                row: index
                controller: root.controller
            }
        }
    }
    Text {
        objectName: root.objectName + "_empty"
        visible: list.count === 0
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.controller.emptyText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
