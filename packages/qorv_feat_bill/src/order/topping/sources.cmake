# The topping picker and the topping-lines sheet, with what the line pages share (the bill's
# settings, typed quantities, a controller's sheet).
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/toppinglog.h ${CMAKE_CURRENT_LIST_DIR}/toppinglog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sellingsettings.h ${CMAKE_CURRENT_LIST_DIR}/sellingsettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/typednumber.h ${CMAKE_CURRENT_LIST_DIR}/typednumber.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controllersheet.h
    ${CMAKE_CURRENT_LIST_DIR}/model/toppingresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/toppingargument.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/picktoppingrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/picktoppingrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/toppingrowsmodel.h ${CMAKE_CURRENT_LIST_DIR}/controller/toppingrowsmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/picktoppingctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/picktoppingctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/picktoppingctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/picktoppingctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/toppingotherctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/toppingotherctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/toppingotherctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/toppingotherctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toppingpages.h ${CMAKE_CURRENT_LIST_DIR}/toppingpages.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
