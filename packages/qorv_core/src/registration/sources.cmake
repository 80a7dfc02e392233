target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/coreregistration.h ${CMAKE_CURRENT_LIST_DIR}/coreregistration.cpp
)
