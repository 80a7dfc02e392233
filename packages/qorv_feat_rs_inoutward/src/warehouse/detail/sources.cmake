# The document detail: its controller and the rows of its products card.
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/warehouselineview.h
    ${CMAKE_CURRENT_LIST_DIR}/warehousedetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/warehousedetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/warehousedetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/warehousedetailctrlimp.cpp
)
# The QML type registration includes its headers by their bare names.
target_include_directories(qorv_feat_rs_inoutward PRIVATE ${CMAKE_CURRENT_LIST_DIR})
