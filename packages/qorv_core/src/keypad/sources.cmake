target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/numerickeyboard.h ${CMAKE_CURRENT_LIST_DIR}/numerickeyboard.cpp
)
