# The role picker: the owner's stores with their roles, the ticks kept by (store, role).
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/roleselection.h ${CMAKE_CURRENT_LIST_DIR}/roleselection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selectrolectrl.h ${CMAKE_CURRENT_LIST_DIR}/selectrolectrl.cpp
)
target_include_directories(qorv_feat_employee PRIVATE ${CMAKE_CURRENT_LIST_DIR})
