target_sources(qorv_feat_notification PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/notificationrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/notificationmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/model/updatestatusnotirequest.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/notificationlistrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/notificationlistrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/component/notificationcomponent.h ${CMAKE_CURRENT_LIST_DIR}/component/notificationcomponent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/notificationlistctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/notificationlistctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/notificationlistctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/notificationlistctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/notificationlistholder.h ${CMAKE_CURRENT_LIST_DIR}/controller/notificationlistholder.cpp
)
# Included by folder ("controller/...", "model/..."); QML type registration includes the
# controllers by file name.
target_include_directories(qorv_feat_notification PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_notification PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
