pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The wide picker: the group buttons at the left, the search bar over the grid, and the document
// form in a white card at the right (3 of 10 parts of the width).
FocusScope {
    id: root
    objectName: "selectProductPageW"
    required property SelectProductWarehouseCtrl controller

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PickerAppBar {
            objectName: "selectProduct_appBar"
            Layout.fillWidth: true
            controller: root.controller
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            ListView {
                objectName: "selectProduct_groups"
                Layout.preferredWidth: root.width * 0.1
                Layout.fillHeight: true
                Layout.margins: 6
                clip: true
                spacing: 6
                model: root.controller.groupNames
                delegate: QORVFilterBtnWithIcon {
                    id: groupButton
                    required property string modelData
                    required property int index
                    objectName: "selectProduct_group_" + index
                    width: ListView.view.width
                    text: groupButton.modelData
                    isSelected: root.controller.groupIndex === groupButton.index
                    onTap: root.controller.selectGroup(groupButton.index)
                }
            }

            ColumnLayout {
                Layout.preferredWidth: root.width * 0.6
                Layout.fillHeight: true
                spacing: 0
                QORVBuildSearch {
                    objectName: "selectProduct_search"
                    Layout.fillWidth: true
                    Layout.margins: 8
                    borderColor: Theme.border
                    borderRadius: 8
                    onSearch: root.controller.search(text)
                }
                ProductGrid {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    controller: root.controller
                }
            }

            Rectangle {
                Layout.preferredWidth: root.width * 0.3
                Layout.fillHeight: true
                Layout.margins: 12
                radius: 12
                color: "white"
                // The form comes with the route on a wide window; a window widened after the
                // route opened has none.
                Loader {
                    id: formLoader
                    objectName: "selectProduct_form"
                    anchors.fill: parent
                    anchors.margins: 12
                    Component.onCompleted: {
                        if (root.controller.formCtrl)
                            formLoader.setSource(Qt.resolvedUrl("../form/CreateImportWarehouseForm.qml"),
                                                 { controller: root.controller.formCtrl })
                    }
                }
            }
        }
    }
}
