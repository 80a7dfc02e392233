# The customer detail's controller.
target_sources(qorv_feat_customer PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/customerdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/customerdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/customerdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/customerdetailctrlimp.cpp
)
# The QML type registrations name the headers by file name.
target_include_directories(qorv_feat_customer PRIVATE ${CMAKE_CURRENT_LIST_DIR})
