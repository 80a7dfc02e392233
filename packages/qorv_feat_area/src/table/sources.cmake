target_sources(qorv_feat_area PRIVATE
)
# Included by folder ("controller/...", "model/..."); QML type registration includes the
# controllers by file name.
target_include_directories(qorv_feat_area PUBLIC ${CMAKE_CURRENT_LIST_DIR})
