# The shift detail ("/shiftDetail" on a phone, the right pane of the shift list elsewhere).
target_sources(qorv_feat_shift PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shiftdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/shiftdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shiftdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/shiftdetailctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_shift PRIVATE ${CMAKE_CURRENT_LIST_DIR})
