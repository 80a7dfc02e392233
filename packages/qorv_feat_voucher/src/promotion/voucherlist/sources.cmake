# The promotion list and the panel mode of its right half.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/voucherlistcontroller.h ${CMAKE_CURRENT_LIST_DIR}/voucherlistcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherlistcontrollerimp.h ${CMAKE_CURRENT_LIST_DIR}/voucherlistcontrollerimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_voucher PRIVATE ${CMAKE_CURRENT_LIST_DIR})
