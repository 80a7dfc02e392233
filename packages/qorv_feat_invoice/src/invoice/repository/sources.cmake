# The one repository of the invoice package and its paths.
target_sources(qorv_feat_invoice PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/invoiceurl.h
    ${CMAKE_CURRENT_LIST_DIR}/invoicerepository.h ${CMAKE_CURRENT_LIST_DIR}/invoicerepository.cpp
)
