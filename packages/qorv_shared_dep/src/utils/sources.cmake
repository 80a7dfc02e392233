target_sources(qorv_shared_dep PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/validators.h ${CMAKE_CURRENT_LIST_DIR}/validators.cpp
    ${CMAKE_CURRENT_LIST_DIR}/formatutils.h ${CMAKE_CURRENT_LIST_DIR}/formatutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputformatters.h ${CMAKE_CURRENT_LIST_DIR}/inputformatters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/debouncer.h ${CMAKE_CURRENT_LIST_DIR}/debouncer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logger.h ${CMAKE_CURRENT_LIST_DIR}/logger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputformatterbridge.h ${CMAKE_CURRENT_LIST_DIR}/inputformatterbridge.cpp
)
# QML type registration includes the bridge header by file name.
target_include_directories(qorv_shared_dep PRIVATE ${CMAKE_CURRENT_LIST_DIR})
