target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/orderutils.h ${CMAKE_CURRENT_LIST_DIR}/orderutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/checkoverstock.h ${CMAKE_CURRENT_LIST_DIR}/checkoverstock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routepageorder.h
)
