# The inventory statistics report: its paged controller and the lines its views show.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/inventoryrow.h
    ${CMAKE_CURRENT_LIST_DIR}/inventorycommonstatscontroller.h ${CMAKE_CURRENT_LIST_DIR}/inventorycommonstatscontroller.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_report PRIVATE ${CMAKE_CURRENT_LIST_DIR})
