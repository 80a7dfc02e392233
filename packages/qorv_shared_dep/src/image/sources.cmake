target_sources(qorv_shared_dep PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/imagecacheindex.h ${CMAKE_CURRENT_LIST_DIR}/imagecacheindex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/networkimagecache.h ${CMAKE_CURRENT_LIST_DIR}/networkimagecache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/networkimagesource.h ${CMAKE_CURRENT_LIST_DIR}/networkimagesource.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_shared_dep PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The cache index speaks to SQLite directly.
target_link_libraries(qorv_shared_dep PRIVATE PkgConfig::SQLITE3)
