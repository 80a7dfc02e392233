target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/routeentry.h
    ${CMAKE_CURRENT_LIST_DIR}/router.h ${CMAKE_CURRENT_LIST_DIR}/router.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pendingscreen.h ${CMAKE_CURRENT_LIST_DIR}/pendingscreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appregistration.h ${CMAKE_CURRENT_LIST_DIR}/appregistration.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
