# The simple-voucher endpoints: the list page, and the form's create, update and delete.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/storeid.h ${CMAKE_CURRENT_LIST_DIR}/storeid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vouchermanagementrepository.h ${CMAKE_CURRENT_LIST_DIR}/vouchermanagementrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherrepository.h ${CMAKE_CURRENT_LIST_DIR}/voucherrepository.cpp
)
