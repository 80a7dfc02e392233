# The product picker: its query and its controller.
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/productrequestlist.h
    ${CMAKE_CURRENT_LIST_DIR}/selectproductwarehousectrl.h ${CMAKE_CURRENT_LIST_DIR}/selectproductwarehousectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selectproductwarehousectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/selectproductwarehousectrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_rs_inoutward PRIVATE ${CMAKE_CURRENT_LIST_DIR})
