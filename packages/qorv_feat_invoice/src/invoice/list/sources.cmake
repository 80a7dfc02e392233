# The invoice list: its controller, the rows grouped by date and the cards' badges.
target_sources(qorv_feat_invoice PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/invoicestatusbadge.h ${CMAKE_CURRENT_LIST_DIR}/invoicestatusbadge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoicesectionmodel.h ${CMAKE_CURRENT_LIST_DIR}/invoicesectionmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoicesctrl.h ${CMAKE_CURRENT_LIST_DIR}/invoicesctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoicesctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/invoicesctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_invoice PRIVATE ${CMAKE_CURRENT_LIST_DIR})
