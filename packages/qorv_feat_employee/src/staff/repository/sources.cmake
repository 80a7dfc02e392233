# The staff repository: the member endpoints and the owner's store page.
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/staffrepository.h ${CMAKE_CURRENT_LIST_DIR}/staffrepository.cpp
)
