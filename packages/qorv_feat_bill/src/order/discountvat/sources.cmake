# The tax-reduction page of the selling screen: its record, its controller, the holder through
# which its sheet gets it, and the order panel's footer line that opens it.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/discountvatmodel.h ${CMAKE_CURRENT_LIST_DIR}/discountvatmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/discountvatctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/discountvatctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/discountvatctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/discountvatctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/discountvatholder.h ${CMAKE_CURRENT_LIST_DIR}/discountvatholder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/updatediscountvat.h ${CMAKE_CURRENT_LIST_DIR}/updatediscountvat.cpp
)
# QML type registration includes the controller and the holder by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/controller)
