# The staff detail: its controller (the phone's "/staff_detail" and the wide layout's pane).
target_sources(qorv_feat_employee PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/staffdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/staffdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/staffdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/staffdetailctrlimp.cpp
)
target_include_directories(qorv_feat_employee PRIVATE ${CMAKE_CURRENT_LIST_DIR})
