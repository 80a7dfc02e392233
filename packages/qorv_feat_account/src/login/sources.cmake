target_sources(qorv_feat_account PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/loginlinks.h ${CMAKE_CURRENT_LIST_DIR}/loginlinks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loginctrl.h ${CMAKE_CURRENT_LIST_DIR}/loginctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loginctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/loginctrlimp.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_feat_account PRIVATE ${CMAKE_CURRENT_LIST_DIR})
