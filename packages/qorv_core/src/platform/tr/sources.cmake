target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tr.h ${CMAKE_CURRENT_LIST_DIR}/tr.cpp
)
