# The simple-voucher side of the package: its logging category; each sub-folder lists its own
# files. Its headers are included by their path under src ("voucher/model/...").
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/voucherlog.h ${CMAKE_CURRENT_LIST_DIR}/voucherlog.cpp
)
