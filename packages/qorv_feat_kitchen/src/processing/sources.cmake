target_sources(qorv_feat_kitchen PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/processingmodel.h ${CMAKE_CURRENT_LIST_DIR}/model/processingmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/processingfiltermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/model/processingrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/processingupdaterequest.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/processingrepository.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/processingrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/kitchencomponent.h ${CMAKE_CURRENT_LIST_DIR}/controller/kitchencomponent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/processinglistmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/processinglistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/processingctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingctrlimp.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingctrlimp.cpp
)
# Included by folder ("controller/...", "model/..."); QML type registration includes the
# controllers by file name.
target_include_directories(qorv_feat_kitchen PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_kitchen PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
