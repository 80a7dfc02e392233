target_sources(qorv_feat_setting PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/storeconfigroutes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settingpanes.h ${CMAKE_CURRENT_LIST_DIR}/settingpanes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storesettingslog.h ${CMAKE_CURRENT_LIST_DIR}/storesettingslog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/settingconfigorder.h
    ${CMAKE_CURRENT_LIST_DIR}/utils/configutils.h ${CMAKE_CURRENT_LIST_DIR}/utils/configutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/values/configcollection.h ${CMAKE_CURRENT_LIST_DIR}/values/configcollection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/configctl.h ${CMAKE_CURRENT_LIST_DIR}/controller/configctl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/configctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/configctrlimp.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_feat_setting PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/controller)
# The stored e-invoice password is AES-128-CBC through OpenSSL.
target_link_libraries(qorv_feat_setting PRIVATE OpenSSL::Crypto)
