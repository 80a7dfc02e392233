# Product groups: records, repository, the list and the form.
target_sources(qorv_feat_product PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/productgroupresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/productgrouprequest.h ${CMAKE_CURRENT_LIST_DIR}/productgrouprequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productgrouprepository.h ${CMAKE_CURRENT_LIST_DIR}/productgrouprepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productgroupctrl.h ${CMAKE_CURRENT_LIST_DIR}/productgroupctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productgroupctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/productgroupctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productgroupdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/productgroupdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productgroupdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/productgroupdetailctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_product PRIVATE ${CMAKE_CURRENT_LIST_DIR})
