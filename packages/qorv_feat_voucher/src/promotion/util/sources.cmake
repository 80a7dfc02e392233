# The promotion texts and calendars.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/weekdays.h ${CMAKE_CURRENT_LIST_DIR}/weekdays.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datetimerange.h ${CMAKE_CURRENT_LIST_DIR}/datetimerange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucherstring.h ${CMAKE_CURRENT_LIST_DIR}/voucherstring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/iterablesx.h
)
