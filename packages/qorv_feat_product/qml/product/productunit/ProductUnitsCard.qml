pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The units card the product form places last: the main unit's field, the product's conversion
// units (a tap opens one, the red bin deletes it) and the button that adds one, strong while the
// main unit is set and pale (doing nothing) while it is empty.
// Its one input is `ctrl`, the form's units section (ProductDetailCtrl's UnitOfProductCtrl); the
// card sizes itself to its content (implicitHeight) and takes the width it is given.
QORVCardBase {
    id: root
    objectName: "productUnitsCard"

    property UnitOfProductCtrl ctrl: null
    readonly property int conversionCount: root.ctrl !== null ? root.ctrl.conversionUnits.count : 0

    getShadow: false
    colorBorder: Theme.border
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8

        QORVInputWithLabel {
            objectName: "productUnitsCard_mainUnit"
            Layout.fillWidth: true
            labelModel: QORVInputLabelModel {
                label: "productDetail_viewMoreUnit"
            }
            textModel: QORVInputTextModel {
                text: root.ctrl !== null ? root.ctrl.unitText : ""
                hintText: Tr.t("productDetail_viewMoreUnit")
                readOnly: root.ctrl === null || !root.ctrl.unitTextEditable
                maxLines: 1
                // A chosen unit shows no count: only a typed name has a limit.
                maxLength: root.ctrl !== null && root.ctrl.unitTextEditable ? 50 : 0
            }
            onEdited: (text) => {
                if (root.ctrl !== null && root.ctrl.unitTextEditable)
                    root.ctrl.unitText = text
            }
            onTapped: root.ctrl.onTapTextUnit()
        }

        Text {
            objectName: "productUnitsCard_caption"
            visible: root.conversionCount > 0
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            text: Tr.t("productDetail_unitMore")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium.size
            font.weight: Font.Bold
        }

        Column {
            objectName: "productUnitsCard_rows"
            visible: root.conversionCount > 0
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Repeater {
                model: root.ctrl !== null ? root.ctrl.conversionUnits : null
                delegate: Column {
                    id: row
                    required property int index
                    required property string unitName
                    required property string areaName
                    width: parent ? parent.width : 0
                    QORVDivider {
                        visible: row.index > 0
                        width: parent.width
                    }
                    Item {
                        objectName: "productUnitsCard_row_" + row.index
                        width: parent.width
                        implicitHeight: texts.implicitHeight + 16
                        MouseArea {
                            objectName: "productUnitsCard_row_" + row.index + "_open"
                            anchors.fill: parent
                            onClicked: root.ctrl.goToProductUnit(row.index)
                        }
                        ColumnLayout {
                            id: texts
                            anchors.left: parent.left
                            anchors.right: bin.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                objectName: "productUnitsCard_row_" + row.index + "_name"
                                Layout.fillWidth: true
                                text: row.unitName
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.weight: Font.Medium
                            }
                            Text {
                                objectName: "productUnitsCard_row_" + row.index + "_area"
                                Layout.fillWidth: true
                                text: Tr.t("processingArea_processingArea") + ": " + row.areaName
                                elide: Text.ElideRight
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                        }
                        Item {
                            id: bin
                            objectName: "productUnitsCard_row_" + row.index + "_delete"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            QORVIcon {
                                anchors.centerIn: parent
                                source: Qt.resolvedUrl("icons/delete.svg")
                                color: Theme.error
                                size: 22
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    if (TapGuard.accept(bin))
                                        root.ctrl.deleteConversionUnit(row.index)
                                }
                            }
                        }
                    }
                }
            }
        }

        // Always forwarded: the section opens nothing while the main unit is empty.
        QORVElevatedButton {
            objectName: "productUnitsCard_add"
            readonly property bool strong: root.ctrl !== null && root.ctrl.canAddConversionUnit
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.preferredHeight: 44
            text: "productDetail_addUnitMore"
            color: strong ? Theme.appPrimaryColor : Theme.borderLightPrimary
            onPressed: root.ctrl.goToProductUnit(-1)
        }
    }
}
