# The roles side of the package; each sub-folder lists its own files.
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_employee PUBLIC ${CMAKE_CURRENT_LIST_DIR})
