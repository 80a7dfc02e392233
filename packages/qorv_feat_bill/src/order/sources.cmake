# The folders of the order package list their own files (createorder/, utils/, ...); this one the
# records and list models the folders share.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/billcontinuation.h ${CMAKE_CURRENT_LIST_DIR}/billcontinuation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/models/customerresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/models/productrequestlist.h
    ${CMAKE_CURRENT_LIST_DIR}/models/vouchererrormodel.h
    ${CMAKE_CURRENT_LIST_DIR}/models/vaildordermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/models/voucherrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/models/savepointrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/models/paymentargument.h
    ${CMAKE_CURRENT_LIST_DIR}/models/paymentbe.h
    ${CMAKE_CURRENT_LIST_DIR}/models/productbe.h
    ${CMAKE_CURRENT_LIST_DIR}/models/productreturn.h
    ${CMAKE_CURRENT_LIST_DIR}/models/invoiceinfo.h
    ${CMAKE_CURRENT_LIST_DIR}/models/customercard.h
    ${CMAKE_CURRENT_LIST_DIR}/models/ordermodelbe.h
    ${CMAKE_CURRENT_LIST_DIR}/models/reservationrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/models/historyreturn.h
    ${CMAKE_CURRENT_LIST_DIR}/models/billconversions.h ${CMAKE_CURRENT_LIST_DIR}/models/billconversions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/models/orderlinelistmodel.h ${CMAKE_CURRENT_LIST_DIR}/models/orderlinelistmodel.cpp
)
# Included by folder ("createorder/utils/...", "models/...").
target_include_directories(qorv_feat_bill PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# QML type registration includes the list models by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/models)
