# The report side of the package: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reportlog.h ${CMAKE_CURRENT_LIST_DIR}/reportlog.cpp
)
# Included by folder ("model/...", "repository/...", "chart/...").
target_include_directories(qorv_feat_report PUBLIC ${CMAKE_CURRENT_LIST_DIR})
