import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The save bar, 68 high: in create mode "Tạo thêm" (phones only) and "Lưu", in edit mode "Lưu";
// on a wide layout a fifth of the width at the right, on a phone the whole width. The form's
// checks run first; the keyboard goes before a save. Each button's tap guard is shared with its
// copy above a phone's keypad.
Rectangle {
    id: root
    objectName: "productDetailBottomBar"
    required property ProductDetailCtrlImp controller
    // The form's field checks; false keeps the form and shows why under the fields.
    property var validate: null
    readonly property bool wide: root.controller.isTabletLayout

    function checked(): bool {
        // The field gives up the focus: the keyboard (or a phone's keypad) goes.
        root.forceActiveFocus()
        Qt.inputMethod.hide()
        return typeof root.validate !== "function" || root.validate()
    }

    // "Tạo thêm" and "Lưu"; the keypad's copy of the bar runs these too.
    function addMore() {
        if (root.checked())
            root.controller.addMore()
    }
    function save() {
        if (!root.checked())
            return
        if (root.controller.isCreate)
            root.controller.saveNew()
        else
            root.controller.saveEdit()
    }

    implicitHeight: 68
    color: "white"

    RowLayout {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        anchors.rightMargin: 12
        width: root.wide ? Math.max(200, root.width / 5) : root.width - 24
        spacing: 12

        QORVElevatedButton {
            objectName: "productDetail_addMore"
            visible: root.controller.isCreate && !root.wide
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            text: "productDetail_addMore"
            color: Theme.appPrimaryColor
            actionKey: root
            onPressed: root.addMore()
        }
        QORVElevatedButton {
            objectName: "productDetail_save"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            text: "productDetail_save"
            color: Theme.appPrimaryColor
            actionKey: root.controller
            onPressed: root.save()
        }
    }
}
