target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/envelopereader.h ${CMAKE_CURRENT_LIST_DIR}/envelopereader.cpp
)
