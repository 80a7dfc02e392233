# Business-type records: one type as the list returns it, the list query, the add and rename
# requests (multipart form fields) and the picker's argument.
target_sources(qorv_feat_receipt_payment PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/businesstypemodelresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/getlistbusinesstypemodel.h
    ${CMAKE_CURRENT_LIST_DIR}/createbusinesstyperequest.h
    ${CMAKE_CURRENT_LIST_DIR}/editbusinesstyperequest.h
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentargument.h
    ${CMAKE_CURRENT_LIST_DIR}/businesstyperecords.cpp
)
