target_sources(qorv_feat_setting PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/historyversionroutes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/versionmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/versionpageparser.h ${CMAKE_CURRENT_LIST_DIR}/repository/versionpageparser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/versionctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/versionctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/versionctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/versionctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/versionholder.h ${CMAKE_CURRENT_LIST_DIR}/controller/versionholder.cpp
)
target_include_directories(qorv_feat_setting PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_setting PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
# The store page is read with libxml2's HTML parser.
target_link_libraries(qorv_feat_setting PRIVATE PkgConfig::LIBXML2)
