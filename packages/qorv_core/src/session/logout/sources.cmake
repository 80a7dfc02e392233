target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/configaccount.h ${CMAKE_CURRENT_LIST_DIR}/configaccount.cpp
)
