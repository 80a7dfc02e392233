# The member-card kind detail: create, rename, deactivate, make default, delete, and its holders.
target_sources(qorv_feat_tag PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tagdetailargument.h
    ${CMAKE_CURRENT_LIST_DIR}/tagdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/tagdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/tagdetailctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_tag PRIVATE ${CMAKE_CURRENT_LIST_DIR})
