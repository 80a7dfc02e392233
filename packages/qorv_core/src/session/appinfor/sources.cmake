target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/displayconfigmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/appinfor.h ${CMAKE_CURRENT_LIST_DIR}/appinfor.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
