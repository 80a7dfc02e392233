pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The unit choice, in the sheet titled "Chọn đơn vị tính", the same for the product's main unit
// and for a conversion unit: the search field (a second after the last key, and when cleared)
// with the "+" of the quick add, the search result as radio rows (a tap on the chosen row clears
// the choice) and "Xong". The sheet's controller is the owner's UnitChoice; what "Xong" and "+"
// do, duplicate checks included, is the owner's.
QORVBottomSheet {
    id: root
    objectName: "unitChoiceSheet"

    readonly property UnitChoice ctrl: root.controller as UnitChoice
    readonly property int rowCount: root.ctrl !== null ? root.ctrl.rows.length : 0

    isMiniSize: true
    isFitContent: true

    // The search text is kept by the owner between openings of the sheet.
    Connections {
        target: root.ctrl
        function onSearchTextChanged() {
            if (search.text !== root.ctrl.searchText)
                search.text = root.ctrl.searchText
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "unitChoiceSheet_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hint: "label_hintSearch"
                hasText: root.ctrl !== null && root.ctrl.searchText.length > 0
                onSearch: {
                    root.ctrl.searchText = search.text
                    root.ctrl.searchUnit(search.text)
                }
                Component.onCompleted: if (root.ctrl !== null) search.text = root.ctrl.searchText
            }
            QORVSquareIconButton {
                objectName: "unitChoiceSheet_add"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                onTap: root.ctrl.quickAdd()
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/add.svg")
                    color: "white"
                }
            }
        }
        // The catalogue is not paged: pulling either way only ends the gesture.
        QORVSmartRefresher {
            objectName: "unitChoiceSheet_refresher"
            Layout.fillWidth: true
            // As tall as the rows (the load-more footer's room left out), at most what the sheet has.
            Layout.preferredHeight: Math.max(48, Math.min(list.contentHeight - (list.footerItem ? list.footerItem.height : 0) + 8,
                                             root.geometry.maxHeight - root.box.chrome - 150))
            enablePullUp: true

            ListView {
                id: list
                objectName: "unitChoiceSheet_list"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: root.ctrl !== null ? root.ctrl.rows : []
                delegate: Column {
                    id: row
                    required property var modelData
                    required property int index
                    width: list.width
                    ProductProcessingAreaRow {
                        objectName: "unitChoiceRow_" + row.index
                        width: parent.width
                        name: row.modelData.name ?? ""
                        selected: row.modelData.selected === true
                        onToggle: root.ctrl.tapRow(row.index)
                    }
                    QORVDivider {
                        width: parent.width
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "unitChoiceSheet_done"
            Layout.fillWidth: true
            Layout.margins: 8
            Layout.topMargin: 12
            Layout.preferredHeight: 44
            text: "productDetail_done"
            color: Theme.appPrimaryColor
            onPressed: root.ctrl.done()
        }
    }
}
