# The promotion repository.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/voucherrepository.h ${CMAKE_CURRENT_LIST_DIR}/voucherrepository.cpp
)
