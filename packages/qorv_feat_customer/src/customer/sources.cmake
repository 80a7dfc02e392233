# The customer side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_customer PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/customerlog.h ${CMAKE_CURRENT_LIST_DIR}/customerlog.cpp
)
# Included by folder ("model/...", "repository/...", "hive/...").
target_include_directories(qorv_feat_customer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
