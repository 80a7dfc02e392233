# Member-card records: the kind with its holders, the kind's save and ordering bodies, the
# upgrade policy with its per-kind conditions and its read and update requests.
target_sources(qorv_feat_tag PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tagcustomers.h
    ${CMAKE_CURRENT_LIST_DIR}/tagmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/tagrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/tagsortrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/tagcondition.h
    ${CMAKE_CURRENT_LIST_DIR}/tagpolicyresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/tagpolicyrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/tagpolicyupdaterequest.h
)
