target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/showpopup.h ${CMAKE_CURRENT_LIST_DIR}/showpopup.cpp
)
