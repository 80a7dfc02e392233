# Invoice records: the invoice and its lines, the list query, the edit, publish and mail bodies,
# and the customer picker's query and record.
target_sources(qorv_feat_invoice PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/productinvoice.h
    ${CMAKE_CURRENT_LIST_DIR}/invoiceresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/invoiceparams.h
    ${CMAKE_CURRENT_LIST_DIR}/invoiceeditrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/invoicerequestpublish.h
    ${CMAKE_CURRENT_LIST_DIR}/invoicemailrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/invoicecustomerparam.h
    ${CMAKE_CURRENT_LIST_DIR}/invoicecustomerresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/invoicerecords.cpp
)
