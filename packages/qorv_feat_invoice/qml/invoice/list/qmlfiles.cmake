# The invoice list: the adaptive page, its phone and wide layouts, the tabs, the sections with
# their cards and badges, the selection bar and their icons.
qt_target_qml_sources(qorv_feat_invoice
    QML_FILES
        qml/invoice/list/ListInvoicePage.qml
        qml/invoice/list/ListInvoicePageM.qml
        qml/invoice/list/ListInvoicePageW.qml
        qml/invoice/list/InvoiceTabBar.qml
        qml/invoice/list/InvoiceTabFilters.qml
        qml/invoice/list/InvoiceList.qml
        qml/invoice/list/InvoiceSectionHeader.qml
        qml/invoice/list/InvoiceRow.qml
        qml/invoice/list/InvoiceCard.qml
        qml/invoice/list/InvoiceBadge.qml
        qml/invoice/list/InvoiceSelectionBar.qml
    RESOURCES
        qml/invoice/list/icons/clear_all.svg
        qml/invoice/list/icons/upload.svg
        qml/invoice/list/icons/refresh.svg
        qml/invoice/list/icons/check_circle.svg
        qml/invoice/list/icons/cancel.svg
        qml/invoice/list/icons/filter.svg
        qml/invoice/list/icons/calendar.svg
        qml/invoice/list/icons/info.svg
        qml/invoice/list/icons/checkbox_on.svg
        qml/invoice/list/icons/checkbox_off.svg
)
