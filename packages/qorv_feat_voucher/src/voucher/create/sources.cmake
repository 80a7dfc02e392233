# The simple-voucher form: create, edit, delete, and the way to the apply sheet.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/createvoucherctrl.h ${CMAKE_CURRENT_LIST_DIR}/createvoucherctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createvoucherctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/createvoucherctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_voucher PRIVATE ${CMAKE_CURRENT_LIST_DIR})
