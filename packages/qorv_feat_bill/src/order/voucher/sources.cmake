# The voucher page's controller and its argument, and the opening of the page from the cart.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/voucherargument.h
    ${CMAKE_CURRENT_LIST_DIR}/vouchercardsmodel.h ${CMAKE_CURRENT_LIST_DIR}/vouchercardsmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherctrl.h ${CMAKE_CURRENT_LIST_DIR}/voucherctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selectproduct.h ${CMAKE_CURRENT_LIST_DIR}/selectproduct.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherlog.h ${CMAKE_CURRENT_LIST_DIR}/voucherlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/voucherctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/getvoucherctrl.h ${CMAKE_CURRENT_LIST_DIR}/getvoucherctrl.cpp
)
# QML type registration includes the controller by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR})
