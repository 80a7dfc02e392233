target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/createorderstate.h
    ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/rounding.h ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/rounding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/voucherutils.h ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/voucherutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/lineutils.h ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/lineutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/ordertotals.h ${CMAKE_CURRENT_LIST_DIR}/createorder/utils/ordertotals.cpp
)
# Included by folder ("createorder/utils/...").
target_include_directories(qorv_feat_bill PUBLIC ${CMAKE_CURRENT_LIST_DIR})
