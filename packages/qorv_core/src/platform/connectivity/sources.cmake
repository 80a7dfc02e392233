target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/connectivitysource.h ${CMAKE_CURRENT_LIST_DIR}/connectivitysource.cpp
)
