# The staff-and-roles frame: its tabs from the display configuration and the list controllers
# it registers for them.
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/staffmanagectrl.h ${CMAKE_CURRENT_LIST_DIR}/staffmanagectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/staffmanagectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/staffmanagectrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_employee PRIVATE ${CMAKE_CURRENT_LIST_DIR})
