target_sources(dio_log_qorv PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/logdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/logdetailctrl.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(dio_log_qorv PRIVATE ${CMAKE_CURRENT_LIST_DIR})
