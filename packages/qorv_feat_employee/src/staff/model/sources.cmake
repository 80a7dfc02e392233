# Staff records: the member with his stores and roles there, the owner's stores with the roles
# they offer and their paging query, the create and edit bodies, and the frame's tab descriptor.
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/staffcompany.h
    ${CMAKE_CURRENT_LIST_DIR}/staffresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/companyrespone.h
    ${CMAKE_CURRENT_LIST_DIR}/companyrequestpaging.h
    ${CMAKE_CURRENT_LIST_DIR}/companies.h
    ${CMAKE_CURRENT_LIST_DIR}/staffrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/stafffiltermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/staffrecords.cpp
)
