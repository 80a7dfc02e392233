target_sources(qorv_feat_processing_area PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/productareamodel.h ${CMAKE_CURRENT_LIST_DIR}/model/productareamodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/processingareadetail.h
    ${CMAKE_CURRENT_LIST_DIR}/model/productarearequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/createupdatearearequest.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/processingarearepository.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/processingarearepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/processingareadetailrepository.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/processingareadetailrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/productarealistmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/productarealistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingareactrl.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingareactrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingareactrlimp.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingareactrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingareadetailctrl.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingareadetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingareadetailctrlimp.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/processingareadetailctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/addproductprocessingareactrl.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/addproductprocessingareactrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/addproductprocessingareactrlimp.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/addproductprocessingareactrlimp.cpp
)
# Included by folder ("controller/...", "model/..."); QML type registration includes the
# controllers by file name.
target_include_directories(qorv_feat_processing_area PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_processing_area PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
