# The cash-book list: its tabs, its period, its day rows and its controller (the phone's page and
# the list beside the form on a wider window).
target_sources(qorv_feat_receipt_payment PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymenttabs.h ${CMAKE_CURRENT_LIST_DIR}/receiptpaymenttabs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentperiod.h ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentperiod.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentdaymodel.h ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentdaymodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentctrl.h ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentctrlimp.cpp
)
# The QML type registration includes its headers by their bare names.
target_include_directories(qorv_feat_receipt_payment PRIVATE ${CMAKE_CURRENT_LIST_DIR})
