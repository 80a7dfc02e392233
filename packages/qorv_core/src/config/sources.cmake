target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/appconfig.h ${CMAKE_CURRENT_LIST_DIR}/appconfig.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
