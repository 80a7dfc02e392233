# The shift list ("/shiftManagement"): its controller.
target_sources(qorv_feat_shift PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shiftmanagementctrl.h ${CMAKE_CURRENT_LIST_DIR}/shiftmanagementctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shiftmanagementctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/shiftmanagementctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_shift PRIVATE ${CMAKE_CURRENT_LIST_DIR})
