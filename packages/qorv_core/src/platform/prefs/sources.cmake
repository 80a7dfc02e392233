target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/prefs.h ${CMAKE_CURRENT_LIST_DIR}/prefs.cpp
)
