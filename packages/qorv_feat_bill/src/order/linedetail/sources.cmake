# The order-line editor.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/linedetailargument.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/orderproductdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/orderproductdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/orderproductdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/orderproductdetailctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linedetailpages.h ${CMAKE_CURRENT_LIST_DIR}/linedetailpages.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
