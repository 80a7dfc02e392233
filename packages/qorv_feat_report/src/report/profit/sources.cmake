# The product profit report: its sorting, its controller and the lines its tables show.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/profitsort.h ${CMAKE_CURRENT_LIST_DIR}/profitsort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profitrow.h
    ${CMAKE_CURRENT_LIST_DIR}/productprofitstatscontroller.h ${CMAKE_CURRENT_LIST_DIR}/productprofitstatscontroller.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_report PRIVATE ${CMAKE_CURRENT_LIST_DIR})
