# Applying a promotion to member-card kinds or customers: the sheet's controller.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/promotionapplycontroller.h ${CMAKE_CURRENT_LIST_DIR}/promotionapplycontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/promotionapplycontrollerimp.h ${CMAKE_CURRENT_LIST_DIR}/promotionapplycontrollerimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_voucher PRIVATE ${CMAKE_CURRENT_LIST_DIR})
