target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/securestorage.h ${CMAKE_CURRENT_LIST_DIR}/securestorage.cpp
)
