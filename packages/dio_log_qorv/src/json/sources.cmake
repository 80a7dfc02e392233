target_sources(dio_log_qorv PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/jsontreemodel.h ${CMAKE_CURRENT_LIST_DIR}/jsontreemodel.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(dio_log_qorv PRIVATE ${CMAKE_CURRENT_LIST_DIR})
