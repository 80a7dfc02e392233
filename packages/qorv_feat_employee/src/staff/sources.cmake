# The staff side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/stafflog.h ${CMAKE_CURRENT_LIST_DIR}/stafflog.cpp
)
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_employee PUBLIC ${CMAKE_CURRENT_LIST_DIR})
