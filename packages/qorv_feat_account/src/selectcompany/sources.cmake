target_sources(qorv_feat_account PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/controller/selectcompanyctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/selectcompanyctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/selectcompanyctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/selectcompanyctrlimp.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_feat_account PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
