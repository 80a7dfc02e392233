import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The form's scrolling body: the head, the more-information card and the units card (last), with 8 at
// each side and room at the end so the save bar hides nothing. Its checks run only when saving.
Flickable {
    id: root
    objectName: "productDetailForm"
    required property ProductDetailCtrlImp controller
    // A phone's keypad: the prices and the stock count are typed on it.
    property KeypadHost keypadHost: null
    signal pickPicture()

    // Scrolls so that `item` (the field the keypad edits) is in view above the keypad.
    function reveal(item) {
        let inside = false
        for (let p = item; p && !inside; p = p.parent)
            inside = p === column
        if (!inside)
            return
        const y = item.mapToItem(root.contentItem, 0, 0).y
        const most = Math.max(0, root.contentHeight - root.height)
        if (y < root.contentY)
            root.contentY = Math.max(0, y - 8)
        else if (y + item.height > root.contentY + root.height)
            root.contentY = Math.min(most, y + item.height - root.height + 8)
    }

    function validate(): bool {
        const head = header.validate()
        const more = moreInfo.validate()
        return head && more
    }

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 70
    boundsBehavior: Flickable.StopAtBounds
    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

    ColumnLayout {
        id: column
        x: 8
        width: root.width - 16
        spacing: 8

        ProductDetailHeader {
            id: header
            Layout.fillWidth: true
            controller: root.controller
            keypadHost: root.keypadHost
            onPickPicture: root.pickPicture()
        }
        ProductMoreInfoCard {
            id: moreInfo
            Layout.fillWidth: true
            controller: root.controller
            keypadHost: root.keypadHost
            // The description's "done" saves without leaving, in either mode.
            onSubmitted: {
                if (root.validate())
                    root.controller.addMore()
            }
        }
        ProductUnitsCard {
            objectName: "productDetail_units"
            Layout.fillWidth: true
            ctrl: root.controller.unitOfProduct
        }
    }
}
