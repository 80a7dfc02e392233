# The promotion side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/promotionlog.h ${CMAKE_CURRENT_LIST_DIR}/promotionlog.cpp
)
# Included by folder ("model/...", "repository/...", "util/...", "value/...").
target_include_directories(qorv_feat_voucher PUBLIC ${CMAKE_CURRENT_LIST_DIR})
