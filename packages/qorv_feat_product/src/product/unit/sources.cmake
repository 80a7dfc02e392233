target_sources(qorv_feat_product PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unitrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/unitrepository.h ${CMAKE_CURRENT_LIST_DIR}/unitrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unitdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/unitdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unitdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/unitdetailctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unitdetailsheet.h ${CMAKE_CURRENT_LIST_DIR}/unitdetailsheet.cpp
)
# QML type registration includes the controller by file name.
target_include_directories(qorv_feat_product PRIVATE ${CMAKE_CURRENT_LIST_DIR})
