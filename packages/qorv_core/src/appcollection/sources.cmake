target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/appcollection.h ${CMAKE_CURRENT_LIST_DIR}/appcollection.cpp
)
