target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/utils/createorderstate.h
    ${CMAKE_CURRENT_LIST_DIR}/utils/rounding.h ${CMAKE_CURRENT_LIST_DIR}/utils/rounding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/voucherutils.h ${CMAKE_CURRENT_LIST_DIR}/utils/voucherutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/lineutils.h ${CMAKE_CURRENT_LIST_DIR}/utils/lineutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/ordertotals.h ${CMAKE_CURRENT_LIST_DIR}/utils/ordertotals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/returnutils.h ${CMAKE_CURRENT_LIST_DIR}/utils/returnutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/productvoucherrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/pagereader.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/arearepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/arearepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/createorderrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/createorderrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/cardvoucherrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/cardvoucherrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/createorderctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/createorderctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/createorderctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/createorderctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/getdatactrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/getdatactrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/producthandlingctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/producthandlingctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/orderhandlingctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/orderhandlingctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/createorderoffctrimp.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/createorderoffctrimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/sellgascontroller.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/sellgascontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/customerandcategoryhanlingctrl.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/customerandcategoryhanlingctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/canceldishhanlingctrl.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/canceldishhanlingctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/promotionhanlingctrl.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/promotionhanlingctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/removevoucherctrl.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/removevoucherctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/returnhandlingctrl.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/returnhandlingctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subcontroller/returnproductcontroller.h ${CMAKE_CURRENT_LIST_DIR}/subcontroller/returnproductcontroller.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/subcontroller)
