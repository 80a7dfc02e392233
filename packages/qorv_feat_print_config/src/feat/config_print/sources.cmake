target_sources(qorv_feat_print_config PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/configprintlog.h ${CMAKE_CURRENT_LIST_DIR}/configprintlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lastprintconfig.h
    ${CMAKE_CURRENT_LIST_DIR}/printconfigresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/printconfigjson.h ${CMAKE_CURRENT_LIST_DIR}/printconfigjson.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settingprintdbrepository.h ${CMAKE_CURRENT_LIST_DIR}/settingprintdbrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printconfigrepository.h ${CMAKE_CURRENT_LIST_DIR}/printconfigrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printsettingimp.h ${CMAKE_CURRENT_LIST_DIR}/printsettingimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/adjustmodelctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/adjustmodelctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/adjustmodelctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/adjustmodelctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/convertsetting.h ${CMAKE_CURRENT_LIST_DIR}/convertsetting.cpp
)
# Included by folder ("feat/config_print/...") and, inside the folder, by file name.
target_include_directories(qorv_feat_print_config PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# QML type registration includes the editor's controllers by file name.
target_include_directories(qorv_feat_print_config PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
