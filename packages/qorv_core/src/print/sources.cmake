target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/printsetting.h ${CMAKE_CURRENT_LIST_DIR}/printsetting.cpp
)
