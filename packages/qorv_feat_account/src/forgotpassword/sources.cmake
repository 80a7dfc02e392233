target_sources(qorv_feat_account PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/getotprequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/verifyotprequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/setnewpasswordrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/setpassarg.h
    ${CMAKE_CURRENT_LIST_DIR}/accountdigest.h ${CMAKE_CURRENT_LIST_DIR}/accountdigest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/accountfields.h ${CMAKE_CURRENT_LIST_DIR}/accountfields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/forgotpassrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/forgotpassrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/forgotpassctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/forgotpassctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/forgotpassctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/forgotpassctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/setpasscontroller.h ${CMAKE_CURRENT_LIST_DIR}/controller/setpasscontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/setpasscontrollerimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/setpasscontrollerimp.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_feat_account PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
