# The role list: its controller (the frame's roles tab and the wide layout's middle column).
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/permissionctrl.h ${CMAKE_CURRENT_LIST_DIR}/permissionctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/permissionctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/permissionctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_employee PRIVATE ${CMAKE_CURRENT_LIST_DIR})
