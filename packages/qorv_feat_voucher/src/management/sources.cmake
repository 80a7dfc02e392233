# The voucher management page: its two tabs and the fixed tab names of the package.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/promotiontab.h ${CMAKE_CURRENT_LIST_DIR}/promotiontab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/managementvoucherctrl.h
    ${CMAKE_CURRENT_LIST_DIR}/managementvoucherctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/managementvoucherctrlimp.cpp
)
# Included by file name ("promotiontab.h") by the pages that show the tabs.
target_include_directories(qorv_feat_voucher PUBLIC ${CMAKE_CURRENT_LIST_DIR})
