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
    signal pickPicture()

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
            onPickPicture: root.pickPicture()
        }
        ProductMoreInfoCard {
            id: moreInfo
            Layout.fillWidth: true
            controller: root.controller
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
