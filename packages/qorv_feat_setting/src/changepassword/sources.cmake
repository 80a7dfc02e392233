target_sources(qorv_feat_setting PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/changepasswordroutes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/changepasswordrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/changepasswordrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/changepasswordrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/changepasswordctr.h ${CMAKE_CURRENT_LIST_DIR}/controller/changepasswordctr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/changepasswordctrimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/changepasswordctrimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/changepasswordholder.h ${CMAKE_CURRENT_LIST_DIR}/controller/changepasswordholder.cpp
)
# The feature's own headers are included by their folder ("model/...", "controller/..."); QML type
# registration includes the controllers by file name.
target_include_directories(qorv_feat_setting PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_setting PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
