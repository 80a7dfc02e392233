# The panel mode of the promotion list.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/vouchermethod.h
)
