# The bill detail: its controller, the offline bill reader and the line preparation.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/detaillog.h
    ${CMAKE_CURRENT_LIST_DIR}/orderdetaillines.h ${CMAKE_CURRENT_LIST_DIR}/orderdetaillines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/orderdetailactions.h ${CMAKE_CURRENT_LIST_DIR}/orderdetailactions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/orderdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/orderdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/orderdetailofflinectrl.h ${CMAKE_CURRENT_LIST_DIR}/orderdetailofflinectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/orderdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/orderdetailctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/orderdetailholder.h ${CMAKE_CURRENT_LIST_DIR}/orderdetailholder.cpp
)
# The type registrations include the controllers by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR})
