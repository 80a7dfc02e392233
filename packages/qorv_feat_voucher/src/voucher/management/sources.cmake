# The simple-voucher list: its controller for the phone page and the two halves of a tablet.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/vouchermanagementctrl.h ${CMAKE_CURRENT_LIST_DIR}/vouchermanagementctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vouchermanagementctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/vouchermanagementctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_voucher PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The coupon outline of the simple-voucher cards.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/vouchercomponent.h ${CMAKE_CURRENT_LIST_DIR}/vouchercomponent.cpp
)
