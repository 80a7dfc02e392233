# The role repository: the role list, a role by id, the permission tree and the role writes.
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/permissionurl.h
    ${CMAKE_CURRENT_LIST_DIR}/permissionrepository.h ${CMAKE_CURRENT_LIST_DIR}/permissionrepository.cpp
)
