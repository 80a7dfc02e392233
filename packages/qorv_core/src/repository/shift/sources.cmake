target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shiftrepository.h ${CMAKE_CURRENT_LIST_DIR}/shiftrepository.cpp
)
