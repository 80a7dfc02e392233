# The invoice detail: its controller, the e-mail sheet's state and the link to the list.
target_sources(qorv_feat_invoice PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/invoiceemailstate.h ${CMAKE_CURRENT_LIST_DIR}/invoiceemailstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoicelistlink.h
    ${CMAKE_CURRENT_LIST_DIR}/invoicelistlinkof.h ${CMAKE_CURRENT_LIST_DIR}/invoicelistlinkof.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoicesdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/invoicesdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoicesdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/invoicesdetailctrlimp.cpp
)
# The QML type registrations name the headers by file name.
target_include_directories(qorv_feat_invoice PRIVATE ${CMAKE_CURRENT_LIST_DIR})
