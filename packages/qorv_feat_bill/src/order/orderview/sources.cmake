# The bill endpoints and the records of the bills list (the bills screens build on them).
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/orderrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/orderresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/handlingorderrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/cancelupdateorderrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/paydebt.h
    ${CMAKE_CURRENT_LIST_DIR}/model/statusbill.h
    ${CMAKE_CURRENT_LIST_DIR}/model/argumenttoorderdetail.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/orderrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/orderrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/orderviewctrl.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/orderviewofflinectrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/orderviewofflinectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/orderviewctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/orderviewctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/orderofflinerequest.h
    ${CMAKE_CURRENT_LIST_DIR}/model/ordersyncresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/model/orderofflinedetailresponse.h ${CMAKE_CURRENT_LIST_DIR}/model/orderofflinedetailresponse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/orderofflinerepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/orderofflinerepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/orderofftoonlinerepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/orderofftoonlinerepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/orderlistrows.h ${CMAKE_CURRENT_LIST_DIR}/controller/orderlistrows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/orderviewholder.h ${CMAKE_CURRENT_LIST_DIR}/controller/orderviewholder.cpp
)
# The bill filter sheet: its period arithmetic, controller and opener.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/filter/filterbilllog.h ${CMAKE_CURRENT_LIST_DIR}/filter/filterbilllog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filter/filterbillperiods.h ${CMAKE_CURRENT_LIST_DIR}/filter/filterbillperiods.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filter/filterbillctrl.h ${CMAKE_CURRENT_LIST_DIR}/filter/filterbillctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filter/filterbillctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/filter/filterbillctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filter/filterbillsheet.h ${CMAKE_CURRENT_LIST_DIR}/filter/filterbillsheet.cpp
)
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/filter)
# The type registrations of the bills screens include their controllers by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
# The look of a bill's state: status and sending badges, the payment-state text.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/status/statusordercomponent.h ${CMAKE_CURRENT_LIST_DIR}/status/statusordercomponent.cpp
)
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/status)
# The bill detail.
include(${CMAKE_CURRENT_LIST_DIR}/detail/sources.cmake)
