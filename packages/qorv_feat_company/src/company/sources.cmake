# Company management: its logging category; each sub-folder lists its own files.
target_sources(qorv_feat_company PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/companylog.h ${CMAKE_CURRENT_LIST_DIR}/companylog.cpp
)
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_company PUBLIC ${CMAKE_CURRENT_LIST_DIR})
