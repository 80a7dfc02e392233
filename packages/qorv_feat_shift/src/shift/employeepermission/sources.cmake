# Who may open shifts ("/employeePermission"): its controller and the rows it shows.
target_sources(qorv_feat_shift PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/employeerowview.h
    ${CMAKE_CURRENT_LIST_DIR}/employeepermissionctrl.h ${CMAKE_CURRENT_LIST_DIR}/employeepermissionctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/employeepermissionctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/employeepermissionctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_shift PRIVATE ${CMAKE_CURRENT_LIST_DIR})
