# The hot-selling products report: its controller and the lines its views show.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/hotsalesrow.h
    ${CMAKE_CURRENT_LIST_DIR}/producthotsalescontroller.h ${CMAKE_CURRENT_LIST_DIR}/producthotsalescontroller.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_report PRIVATE ${CMAKE_CURRENT_LIST_DIR})
