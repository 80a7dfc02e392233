# The company repository: the store list, the user's owner companies and the store writes.
target_sources(qorv_feat_company PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/companyrepository.h ${CMAKE_CURRENT_LIST_DIR}/companyrepository.cpp
)
