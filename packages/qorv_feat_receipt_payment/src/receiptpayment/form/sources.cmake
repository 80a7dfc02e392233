# The receipt-and-payment form: its controller (the phone's "/create_receipt_payment" and the wide
# cash-book page's pane).
target_sources(qorv_feat_receipt_payment PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/createreceiptpaymentctrl.h ${CMAKE_CURRENT_LIST_DIR}/createreceiptpaymentctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createreceiptpaymentctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/createreceiptpaymentctrlimp.cpp
)
target_include_directories(qorv_feat_receipt_payment PRIVATE ${CMAKE_CURRENT_LIST_DIR})
