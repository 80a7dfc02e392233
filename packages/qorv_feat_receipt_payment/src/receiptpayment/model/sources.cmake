# Cash-book records: the list answer with its entries, the form's entry with its create and
# update bodies, the list query (also the delete body), the by-id request and the type tabs.
target_sources(qorv_feat_receipt_payment PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentitem.h
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/createreceiptpaymentmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentbyidrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/receiptfiltermode.h
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentrecords.cpp
)
