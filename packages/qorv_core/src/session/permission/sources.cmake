target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/permissions.h ${CMAKE_CURRENT_LIST_DIR}/permissions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/permissionmodule.h ${CMAKE_CURRENT_LIST_DIR}/permissionmodule.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
