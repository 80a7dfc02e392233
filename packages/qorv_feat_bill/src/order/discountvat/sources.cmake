# The tax-reduction page of the selling screen: its record, its controller and the holder through
# which its sheet gets it.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/discountvatmodel.h ${CMAKE_CURRENT_LIST_DIR}/discountvatmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/discountvatctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/discountvatctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/discountvatctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/discountvatctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/discountvatholder.h ${CMAKE_CURRENT_LIST_DIR}/discountvatholder.cpp
)
# QML type registration includes the controller and the holder by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/controller)
