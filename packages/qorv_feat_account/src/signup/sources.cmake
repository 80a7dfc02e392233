target_sources(qorv_feat_account PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/accountregistermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/registerctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/registerctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/registerctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/registerctrlimp.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_feat_account PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
