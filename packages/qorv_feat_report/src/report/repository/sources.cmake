# The report endpoints.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reportrepository.h ${CMAKE_CURRENT_LIST_DIR}/reportrepository.cpp
)
