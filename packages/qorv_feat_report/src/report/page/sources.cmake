# The detailed report page: its controller, with the tabs of each layout.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reportpagecontroller.h ${CMAKE_CURRENT_LIST_DIR}/reportpagecontroller.cpp
)
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reportperiods.h ${CMAKE_CURRENT_LIST_DIR}/reportperiods.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_report PRIVATE ${CMAKE_CURRENT_LIST_DIR})
