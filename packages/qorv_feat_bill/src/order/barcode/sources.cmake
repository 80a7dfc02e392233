# The barcode selling sheet: its controller and the holder through which the sheet gets it.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/barcodectrl.h ${CMAKE_CURRENT_LIST_DIR}/barcodectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeholder.h ${CMAKE_CURRENT_LIST_DIR}/barcodeholder.cpp
)
# QML type registration includes the controller and the holder by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR})
