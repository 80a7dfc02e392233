target_sources(qorv_shared_dep PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/printentry.h ${CMAKE_CURRENT_LIST_DIR}/printentry.cpp
)
