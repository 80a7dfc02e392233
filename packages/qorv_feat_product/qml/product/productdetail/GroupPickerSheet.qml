import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// "Chọn nhóm sản phẩm": the store's groups page after page, ticked on the working copy of the
// form's groups; "+" (behind the groups' create right) creates one; "Xong" hands the copy back.
// Closing the sheet any other way leaves the form's groups as they were.
QORVBottomSheet {
    id: root
    objectName: "groupPickerSheet"

    isMiniSize: true
    isFitContent: true

    readonly property ProductDetailCtrlImp form: root.controller as ProductDetailCtrlImp
    readonly property GroupOfProductCtrlImp picker: root.form ? root.form.groupPicker : null

    PickerSheetBody {
        objectName: "groupPicker"
        width: parent.width
        rows: root.picker ? root.picker.rows : []
        canAdd: root.picker !== null && root.picker.canQuickAdd
        hasSearchText: root.form !== null && root.form.hasSearchText
        refreshing: root.form !== null && root.form.isRefreshing
        loadingMore: root.form !== null && root.form.isLoadingMore
        onSearch: (text) => root.picker.functionSearch(text)
        onAdd: root.form.onTapQuickAddProductGroup()
        onUnselectAll: root.picker.unSelectAll()
        onToggle: (index, on) => root.picker.selectProductGroup(index, on)
        onRefresh: root.picker.onRefresh()
        onLoadMore: root.picker.onLoadMore()
        onDone: {
            root.picker.showProductGroupIsSelect()
            UiBus.closeSheet(root.sheetId, true)
        }
    }
}
