# The store list: its controller and the grouping by owner company (the phone's page and the
# wide layout's list).
target_sources(qorv_feat_company PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/companygroups.h ${CMAKE_CURRENT_LIST_DIR}/companygroups.cpp
    ${CMAKE_CURRENT_LIST_DIR}/companyctrl.h ${CMAKE_CURRENT_LIST_DIR}/companyctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/companyctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/companyctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_company PRIVATE ${CMAKE_CURRENT_LIST_DIR})
