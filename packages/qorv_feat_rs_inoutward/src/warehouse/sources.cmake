# The warehouse side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/warehouselog.h ${CMAKE_CURRENT_LIST_DIR}/warehouselog.cpp
)
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_rs_inoutward PUBLIC ${CMAKE_CURRENT_LIST_DIR})
