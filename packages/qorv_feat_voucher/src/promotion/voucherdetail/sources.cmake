# The promotion form: its controller and the list model the promotion screens show.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/maplistmodel.h ${CMAKE_CURRENT_LIST_DIR}/maplistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherdetailcontroller.h ${CMAKE_CURRENT_LIST_DIR}/voucherdetailcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherdetailcontrollerimp.h ${CMAKE_CURRENT_LIST_DIR}/voucherdetailcontrollerimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_voucher PRIVATE ${CMAKE_CURRENT_LIST_DIR})
