target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/services.h ${CMAKE_CURRENT_LIST_DIR}/services.cpp
    ${CMAKE_CURRENT_LIST_DIR}/basegetxcontroller.h ${CMAKE_CURRENT_LIST_DIR}/basegetxcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/basesearchappbarcontroller.h ${CMAKE_CURRENT_LIST_DIR}/basesearchappbarcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pagedload.h
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
