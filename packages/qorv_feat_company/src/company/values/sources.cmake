# Company management's fixed values: the endpoint paths.
target_sources(qorv_feat_company PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/apiurlcompanymanage.h
)
