# The product picker of promotion tiers.
target_sources(qorv_feat_voucher PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/productlistcontroller.h ${CMAKE_CURRENT_LIST_DIR}/productlistcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productlistcontrollerimp.h ${CMAKE_CURRENT_LIST_DIR}/productlistcontrollerimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_voucher PRIVATE ${CMAKE_CURRENT_LIST_DIR})
