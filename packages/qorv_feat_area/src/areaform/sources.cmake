target_sources(qorv_feat_area PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/areaformsheets.h ${CMAKE_CURRENT_LIST_DIR}/areaformsheets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nameformmodel.h ${CMAKE_CURRENT_LIST_DIR}/nameformmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/areapickermodel.h ${CMAKE_CURRENT_LIST_DIR}/areapickermodel.cpp
)
# QML type registration includes the form models by file name.
target_include_directories(qorv_feat_area PRIVATE ${CMAKE_CURRENT_LIST_DIR})
