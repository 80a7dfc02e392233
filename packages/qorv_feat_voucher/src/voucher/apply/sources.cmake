# The apply sheet of a simple voucher: its records, requests and controller.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/applyvoucherlog.h ${CMAKE_CURRENT_LIST_DIR}/applyvoucherlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/applyvoucherrecords.h
    ${CMAKE_CURRENT_LIST_DIR}/applyvoucherrepository.h ${CMAKE_CURRENT_LIST_DIR}/applyvoucherrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/applyvoucherctrl.h ${CMAKE_CURRENT_LIST_DIR}/applyvoucherctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/applyvoucherctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/applyvoucherctrlimp.cpp
)
# Included by file name ("applyvoucherctrlimp.h") by the route list and the form that opens it.
target_include_directories(qorv_feat_voucher PUBLIC ${CMAKE_CURRENT_LIST_DIR})
