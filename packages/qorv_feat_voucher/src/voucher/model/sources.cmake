# Simple-voucher records: the voucher and its one condition, the list query, the argument the
# list hands the form and the form's create/update request.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/voucherconditionmodel.h ${CMAKE_CURRENT_LIST_DIR}/voucherconditionmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vouchermodel.h ${CMAKE_CURRENT_LIST_DIR}/vouchermodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/argumenttovoucherdetail.h
    ${CMAKE_CURRENT_LIST_DIR}/createvoucherrequest.h
)
