# Company records: the store of the list, the owner company with its stores, and the body of a
# store's creation or update.
target_sources(qorv_feat_company PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/company.h
    ${CMAKE_CURRENT_LIST_DIR}/companyowner.h
    ${CMAKE_CURRENT_LIST_DIR}/companybaserequest.h
    ${CMAKE_CURRENT_LIST_DIR}/companyrecords.cpp
)
