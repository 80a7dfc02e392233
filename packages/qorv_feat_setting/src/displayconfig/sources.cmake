target_sources(qorv_feat_setting PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/displayconfigroutes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/displayconfiginfo.h ${CMAKE_CURRENT_LIST_DIR}/model/displayconfiginfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/displayconfigrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/displayconfigrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigchildmodel.h ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigchildmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigctrl.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigdetailctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigholder.h ${CMAKE_CURRENT_LIST_DIR}/controller/displayconfigholder.cpp
)
target_include_directories(qorv_feat_setting PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_setting PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
