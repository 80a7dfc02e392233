import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// "Bán kèm": the toppings the product may be sold with (one list, no pages), ticked on the
// working copy of the form's toppings; "+" creates a topping group; "Xong" hands the copy back.
// Closing the sheet any other way leaves the form's toppings as they were.
QORVBottomSheet {
    id: root
    objectName: "toppingPickerSheet"

    isMiniSize: true
    isFitContent: true

    readonly property ProductDetailCtrlImp form: root.controller as ProductDetailCtrlImp
    readonly property ToppingOfProductCtrlImp picker: root.form ? root.form.toppingPicker : null

    PickerSheetBody {
        objectName: "toppingPicker"
        width: parent.width
        rows: root.picker ? root.picker.rows : []
        canAdd: true
        onSearch: (text) => root.picker.functionSearch(text)
        onAdd: root.form.onTapQuickAddTopping()
        onUnselectAll: root.picker.unSelectAll()
        onToggle: (index, on) => root.picker.chooseToppingBottomSheet(index, on)
        onRefresh: root.picker.onRefresh()
        onDone: {
            root.picker.mapFromBottomSheet()
            UiBus.closeSheet(root.sheetId, true)
        }
    }
}
