# The cash-book side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_receipt_payment PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentlog.h ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentlog.cpp
)
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_receipt_payment PUBLIC ${CMAKE_CURRENT_LIST_DIR})
