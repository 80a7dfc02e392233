target_sources(dio_log_qorv PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/logjsonutils.h ${CMAKE_CURRENT_LIST_DIR}/logjsonutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logpoolmanager.h ${CMAKE_CURRENT_LIST_DIR}/logpoolmanager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logtimeutils.h ${CMAKE_CURRENT_LIST_DIR}/logtimeutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logmask.h ${CMAKE_CURRENT_LIST_DIR}/logmask.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logclipboard.h ${CMAKE_CURRENT_LIST_DIR}/logclipboard.cpp
)
