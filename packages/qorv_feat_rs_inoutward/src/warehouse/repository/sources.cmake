# The warehouse repositories: the document list, and one document (read, delete).
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/warehouseurl.h
    ${CMAKE_CURRENT_LIST_DIR}/warehouserepository.h ${CMAKE_CURRENT_LIST_DIR}/warehouserepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/warehousedetailrepository.h ${CMAKE_CURRENT_LIST_DIR}/warehousedetailrepository.cpp
)
