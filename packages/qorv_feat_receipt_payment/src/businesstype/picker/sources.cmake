# The business-type picker of the form: the list by kind, the search, the addition and the renaming.
target_sources(qorv_feat_receipt_payment PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/typereceiptpaymentctrl.h ${CMAKE_CURRENT_LIST_DIR}/typereceiptpaymentctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/typereceiptpaymentctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/typereceiptpaymentctrlimp.cpp
)
target_include_directories(qorv_feat_receipt_payment PRIVATE ${CMAKE_CURRENT_LIST_DIR})
