# The voucher page's controller and its argument, and the opening of the page from the cart.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/voucherargument.h
    ${CMAKE_CURRENT_LIST_DIR}/vouchercardsmodel.h ${CMAKE_CURRENT_LIST_DIR}/vouchercardsmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherctrl.h ${CMAKE_CURRENT_LIST_DIR}/voucherctrl.cpp
)
# QML type registration includes the controller by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR})
