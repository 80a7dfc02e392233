target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/appconfig.h ${CMAKE_CURRENT_LIST_DIR}/appconfig.cpp
)
