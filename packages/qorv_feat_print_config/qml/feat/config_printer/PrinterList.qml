pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The store's printers as cards 16 apart, with pull-to-refresh and load-more; "Chưa có máy in
// nào" when there are none (also offline: there is no local copy). In the printer-choice sheet
// (`choosing`) the cards are outlined, the printer the print holds in the accent blue, a tap
// chooses, and the empty list offers the add-printer action; elsewhere a tap opens the detail.
Item {
    id: root
    required property ListPrinterCtrl controller
    property bool choosing: false
    readonly property alias list: list

    QORVSmartRefresher {
        objectName: "printerList_refresher"
        anchors.fill: parent
        visible: list.count > 0
        enablePullUp: true
        refreshing: root.controller.isRefreshing
        loadingMore: root.controller.isLoadingMore
        onRefresh: root.controller.refresh()
        onLoadMore: root.controller.loadMore()

        ListView {
            id: list
            objectName: "printerList_list"
            anchors.fill: parent
            clip: true
            spacing: 16
            topMargin: 4
            model: root.controller.items
            delegate: PrinterCard {
                id: card
                required property var record
                required property int index
                objectName: "printerList_item_" + card.index
                width: list.width
                name: card.record.printName
                typeTitle: root.controller.typeTitleAt(card.index)
                pageSizeTitle: root.controller.pageSizeTitleAt(card.index)
                outlined: root.choosing
                // Read again when the print's printer changes.
                selected: root.choosing && root.controller.currentInput !== null
                          && root.controller.isSelectedAt(card.index)
                onTap: {
                    if (root.choosing)
                        root.controller.chooseItem(card.index)
                    else
                        root.controller.tapItem(card.index)
                }
            }
        }
    }

    ColumnLayout {
        objectName: "printerList_empty"
        visible: list.count === 0
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 16
        Text {
            objectName: "printerList_emptyText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Tr.t("printerSetting_printerEmpty")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
        QORVElevatedButton {
            objectName: "printerList_add"
            visible: root.choosing
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            text: "printerSetting_addNewPrinter"
            color: Theme.appPrimaryColor
            onPressed: root.controller.addPrinter()
        }
    }
}
