target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/baserepositoryhive.h
    ${CMAKE_CURRENT_LIST_DIR}/boxdatahive.h ${CMAKE_CURRENT_LIST_DIR}/boxdatahive.cpp
)
