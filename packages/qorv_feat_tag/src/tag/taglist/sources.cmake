# The member-card kind list: its controller (the management screen's tab and pane, "/tag").
target_sources(qorv_feat_tag PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tagctrl.h ${CMAKE_CURRENT_LIST_DIR}/tagctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/tagctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_tag PRIVATE ${CMAKE_CURRENT_LIST_DIR})
