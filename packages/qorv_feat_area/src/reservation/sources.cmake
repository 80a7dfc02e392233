target_sources(qorv_feat_area PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/reservationresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/reservationpagingrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/reservationrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/reservationrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/reservationctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/reservationctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/reservationctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/reservationctrlimp.cpp
)
# Included by folder ("controller/...", "model/..."); QML type registration includes the
# controllers by file name.
target_include_directories(qorv_feat_area PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_area PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
