# The role editor: its controller with the permission tree's tick rules.
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/permissiontree.h ${CMAKE_CURRENT_LIST_DIR}/permissiontree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/permissiondetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/permissiondetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/permissiondetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/permissiondetailctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_employee PRIVATE ${CMAKE_CURRENT_LIST_DIR})
