# The invoice editor and its customer picker.
target_sources(qorv_feat_invoice PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/invoiceseditctrl.h ${CMAKE_CURRENT_LIST_DIR}/invoiceseditctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoiceseditctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/invoiceseditctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selectcustomerinvoicecontroller.h
    ${CMAKE_CURRENT_LIST_DIR}/selectcustomerinvoicecontroller.cpp
)
# The QML type registrations name the headers by file name.
target_include_directories(qorv_feat_invoice PRIVATE ${CMAKE_CURRENT_LIST_DIR})
