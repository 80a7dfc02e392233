# The shift side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_shift PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shiftlog.h ${CMAKE_CURRENT_LIST_DIR}/shiftlog.cpp
)
# Included by folder ("component/...", "repository/...").
target_include_directories(qorv_feat_shift PUBLIC ${CMAKE_CURRENT_LIST_DIR})
