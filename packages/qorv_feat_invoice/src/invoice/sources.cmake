# The invoice side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_invoice PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/invoicelog.h ${CMAKE_CURRENT_LIST_DIR}/invoicelog.cpp
)
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_invoice PUBLIC ${CMAKE_CURRENT_LIST_DIR})
