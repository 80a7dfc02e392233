target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/lifecycle.h
    ${CMAKE_CURRENT_LIST_DIR}/registry.h ${CMAKE_CURRENT_LIST_DIR}/registry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registrylease.h
    ${CMAKE_CURRENT_LIST_DIR}/testinstance.h
)
