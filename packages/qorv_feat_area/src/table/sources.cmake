target_sources(qorv_feat_area PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/usingbillresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/tableresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/arearesponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/areapagingrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/areabaserequest.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/tablerepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/tablerepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/tableutils.h ${CMAKE_CURRENT_LIST_DIR}/utils/tableutils.cpp
)
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_area PUBLIC ${CMAKE_CURRENT_LIST_DIR})
