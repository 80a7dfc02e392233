# The staff list: its controller (the frame's staff tab and the wide layout's list).
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/staffctrl.h ${CMAKE_CURRENT_LIST_DIR}/staffctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/staffctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/staffctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_employee PRIVATE ${CMAKE_CURRENT_LIST_DIR})
