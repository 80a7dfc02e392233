import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The card of the topping-group form: the name (required, at most 50 characters), the
// "Bắt buộc bán kèm" switch and the products area (its title with the count, the chips of the
// group's products, or the hint), scrolling above the button "Thêm" / "Cập nhật". A chip's tap
// takes its product out of the form; a tap elsewhere on the area opens the sheet of products.
Item {
    id: root
    objectName: "toppingGroupForm"
    required property ProductToppingDetailCtrl controller
    property bool isBottomSheet: false

    // A form emptied back into create mode shows no message until it is edited again.
    Connections {
        target: root.controller
        function onNameErrorChanged() {
            if (root.controller.isCreate && root.controller.nameText === "" && root.controller.nameError === "")
                nameField.input.interacted = false
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: scroll
            objectName: root.objectName + "_scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: card.height + 24
            boundsBehavior: Flickable.StopAtBounds

            Rectangle {
                id: card
                x: 12
                y: 12
                width: scroll.width - 24
                height: cardColumn.implicitHeight + 24
                radius: 8
                color: "white"
                border.color: root.isBottomSheet ? Theme.border : "white"

                ColumnLayout {
                    id: cardColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 12

                    ProductTextField {
                        id: nameField
                        objectName: "toppingGroupForm_name"
                        Layout.fillWidth: true
                        label: "productTopping_nameOfToppingGroup"
                        hint: "productTopping_hintTextToppingGroup"
                        required: true
                        maxLength: 50
                        value: root.controller.nameText
                        onValueEdited: (text) => root.controller.nameText = text
                    }
                    QORVItemSwitch {
                        objectName: "toppingGroupForm_required"
                        Layout.fillWidth: true
                        title: "productTopping_requiredSale"
                        value: root.controller.isRequired
                        fontWeight: Font.Bold
                        textColor: Theme.textSecondary
                        onToggled: (on) => {
                            Qt.inputMethod.hide()
                            root.controller.isRequired = on
                        }
                    }
                    ToppingProductsArea {
                        Layout.fillWidth: true
                        controller: root.controller
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "toppingGroupForm_submit"
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.preferredHeight: 44
            text: root.controller.saveButtonText
            color: Theme.appPrimaryColor
            onPressed: {
                // The field shows its own refusal; the controller checks the name again.
                nameField.validate()
                root.controller.importToppingGroup()
            }
        }
    }
}
