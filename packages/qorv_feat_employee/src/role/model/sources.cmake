# Role records: a row of the role list, a role read by id, a node of the permission tree, the
# list's query and the body of a creation or an update.
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/permissionrespone.h
    ${CMAKE_CURRENT_LIST_DIR}/permissionrolerespone.h
    ${CMAKE_CURRENT_LIST_DIR}/permissionallrespone.h
    ${CMAKE_CURRENT_LIST_DIR}/permissionrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/permissionrolerequest.h
    ${CMAKE_CURRENT_LIST_DIR}/rolerecords.cpp
)
