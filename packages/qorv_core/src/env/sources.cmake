target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/envswitcher.h ${CMAKE_CURRENT_LIST_DIR}/envswitcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clickcounter.h ${CMAKE_CURRENT_LIST_DIR}/clickcounter.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
