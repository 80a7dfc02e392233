# The member-card side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_tag PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/taglog.h ${CMAKE_CURRENT_LIST_DIR}/taglog.cpp
)
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_tag PUBLIC ${CMAKE_CURRENT_LIST_DIR})
