target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tr.h ${CMAKE_CURRENT_LIST_DIR}/tr.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
