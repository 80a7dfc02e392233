target_sources(qorv_feat_product PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/productlog.h ${CMAKE_CURRENT_LIST_DIR}/productlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routeargument.h
    ${CMAKE_CURRENT_LIST_DIR}/model/conversionunit.h ${CMAKE_CURRENT_LIST_DIR}/model/conversionunit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/toppingofproduct.h
    ${CMAKE_CURRENT_LIST_DIR}/model/unitresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/productrequestlist.h
    ${CMAKE_CURRENT_LIST_DIR}/model/productfiltermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/model/productitemresponselist.h ${CMAKE_CURRENT_LIST_DIR}/model/productitemresponselist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/productrequest.h ${CMAKE_CURRENT_LIST_DIR}/model/productrequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form/productpicture.h ${CMAKE_CURRENT_LIST_DIR}/form/productpicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form/productsavescenario.h ${CMAKE_CURRENT_LIST_DIR}/form/productsavescenario.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/productrepository.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/productrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productdetail/choicecopy.h
    ${CMAKE_CURRENT_LIST_DIR}/productdetail/productdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/productdetail/productdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productdetail/productdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/productdetail/productdetailctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productdetail/productpickers.h ${CMAKE_CURRENT_LIST_DIR}/productdetail/productpickers.cpp
)
# Included by folder ("model/...", "repository/...").
target_include_directories(qorv_feat_product PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_product PRIVATE ${CMAKE_CURRENT_LIST_DIR}/productdetail)
