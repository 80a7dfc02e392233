# Customer records: the customer and its card, the list query, the create and update body, the
# point and money change, the card history, the default card kind, the list's tabs and the
# company found by its tax code.
target_sources(qorv_feat_customer PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/actionmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/cardinformation.h
    ${CMAKE_CURRENT_LIST_DIR}/customerresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/customerparam.h
    ${CMAKE_CURRENT_LIST_DIR}/createcusrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/historycard.h
    ${CMAKE_CURRENT_LIST_DIR}/savepointrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/infordefaultcard.h
    ${CMAKE_CURRENT_LIST_DIR}/customerfiltermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/companyinfo.h
    ${CMAKE_CURRENT_LIST_DIR}/customerrecords.cpp
)
