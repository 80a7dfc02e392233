target_sources(qorv_feat_account PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/otpargument.h
    ${CMAKE_CURRENT_LIST_DIR}/otpformat.h ${CMAKE_CURRENT_LIST_DIR}/otpformat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/countdown.h ${CMAKE_CURRENT_LIST_DIR}/countdown.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pincodestate.h ${CMAKE_CURRENT_LIST_DIR}/pincodestate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/otpcontroller.h ${CMAKE_CURRENT_LIST_DIR}/controller/otpcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/otpcontrollerimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/otpcontrollerimp.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_feat_account PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/controller)
