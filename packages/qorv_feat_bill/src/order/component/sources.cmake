target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/componentlog.h ${CMAKE_CURRENT_LIST_DIR}/componentlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordvariant.h
    ${CMAKE_CURRENT_LIST_DIR}/ordertexts.h ${CMAKE_CURRENT_LIST_DIR}/ordertexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ordershapes.h ${CMAKE_CURRENT_LIST_DIR}/ordershapes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ordercomponent.h ${CMAKE_CURRENT_LIST_DIR}/ordercomponent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ordercomponentbridge.h ${CMAKE_CURRENT_LIST_DIR}/ordercomponentbridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/orderfooterlines.h ${CMAKE_CURRENT_LIST_DIR}/orderfooterlines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/daterangepicker.h ${CMAKE_CURRENT_LIST_DIR}/daterangepicker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/updatemoneyordermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/updatemoney.h ${CMAKE_CURRENT_LIST_DIR}/updatemoney.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/updatemoneytctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/updatemoneytctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/updatemoneytctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/updatemoneytctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheetholder.h ${CMAKE_CURRENT_LIST_DIR}/sheetholder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/paymentcontroller.h ${CMAKE_CURRENT_LIST_DIR}/controller/paymentcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/paymentsheet.h ${CMAKE_CURRENT_LIST_DIR}/paymentsheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/cancelkitchenctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/cancelkitchenctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/cancelkitchenctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/cancelkitchenctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cancelkitchensheet.h ${CMAKE_CURRENT_LIST_DIR}/cancelkitchensheet.cpp
)
# The shared order views are included by their names ("ordertexts.h", "controller/..."); QML type
# registration includes the controller's header by file name.
target_include_directories(qorv_feat_bill PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
