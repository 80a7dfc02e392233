target_sources(qorv_feat_area PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/usingbillresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/tableresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/arearesponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/areapagingrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/areabaserequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/reservationhandoff.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/tablerepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/tablerepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/tableutils.h ${CMAKE_CURRENT_LIST_DIR}/utils/tableutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/tablectrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/tablectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/tablectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/tablectrlimp.cpp
)
# Included by folder ("controller/...", "model/..."); QML type registration includes the
# controllers by file name.
target_include_directories(qorv_feat_area PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_area PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
