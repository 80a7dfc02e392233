# Promotion records: the promotion, its tiers, time conditions and options, the list query and
# the goods lookups.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/promotiontype.h ${CMAKE_CURRENT_LIST_DIR}/promotiontype.cpp
    ${CMAKE_CURRENT_LIST_DIR}/promotioncondition.h ${CMAKE_CURRENT_LIST_DIR}/promotioncondition.cpp
    ${CMAKE_CURRENT_LIST_DIR}/promotionexttimecondition.h
    ${CMAKE_CURRENT_LIST_DIR}/promotiondiffextcondition.h
    ${CMAKE_CURRENT_LIST_DIR}/voucherresponse.h ${CMAKE_CURRENT_LIST_DIR}/voucherresponse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/productrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/productgroup.h
    ${CMAKE_CURRENT_LIST_DIR}/productresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/applyrecords.h
)
