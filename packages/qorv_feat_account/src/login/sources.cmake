target_sources(qorv_feat_account PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/loginlinks.h ${CMAKE_CURRENT_LIST_DIR}/loginlinks.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_feat_account PRIVATE ${CMAKE_CURRENT_LIST_DIR})
