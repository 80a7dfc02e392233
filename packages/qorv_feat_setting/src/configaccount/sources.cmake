target_sources(qorv_feat_setting PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/configaccountroutes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/connectbillexarepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/connectbillexarepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/configaccountctl.h ${CMAKE_CURRENT_LIST_DIR}/controller/configaccountctl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/configaccountctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/configaccountctrlimp.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_feat_setting PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
