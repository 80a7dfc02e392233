target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/configtillora.h ${CMAKE_CURRENT_LIST_DIR}/configtillora.cpp
)
