# Warehouse records: the list query and its page, a document with its lines, the delete body, the
# arguments passed between the warehouse screens and the list's tabs.
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/wirekinds.h
    ${CMAKE_CURRENT_LIST_DIR}/documenttype.h
    ${CMAKE_CURRENT_LIST_DIR}/warehouserequest.h
    ${CMAKE_CURRENT_LIST_DIR}/warehousemodel.h
    ${CMAKE_CURRENT_LIST_DIR}/productwarehousemodel.h ${CMAKE_CURRENT_LIST_DIR}/productwarehousemodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/warehousedetailmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/deletewarehouserequest.h
    ${CMAKE_CURRENT_LIST_DIR}/warehousearguments.h
    ${CMAKE_CURRENT_LIST_DIR}/detailwarehousearguments.h
    ${CMAKE_CURRENT_LIST_DIR}/editproductarguments.h
    ${CMAKE_CURRENT_LIST_DIR}/warehousefiltermodel.h
)
