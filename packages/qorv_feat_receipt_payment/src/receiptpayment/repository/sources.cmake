# The cash-book repository: the entry endpoints and the business-type endpoints.
target_sources(qorv_feat_receipt_payment PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentrepository.h ${CMAKE_CURRENT_LIST_DIR}/receiptpaymentrepository.cpp
)
