target_sources(qorv_feat_setting PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/displayconfigroutes.cpp
)
