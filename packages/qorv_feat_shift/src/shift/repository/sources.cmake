# The shift calls: the list by period, open, close, check and detail; the employees who may open shifts.
target_sources(qorv_feat_shift PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shiftmanagementrepository.h ${CMAKE_CURRENT_LIST_DIR}/shiftmanagementrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/employeepermissionrepository.h ${CMAKE_CURRENT_LIST_DIR}/employeepermissionrepository.cpp
)
