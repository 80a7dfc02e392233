target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/uibus.h ${CMAKE_CURRENT_LIST_DIR}/uibus.cpp
)
