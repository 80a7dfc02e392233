# The line sheet: a line's quantity and price with the stock rules, and switching stock tracking on.
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/enableinventorytrackingrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/editproductcontroller.h ${CMAKE_CURRENT_LIST_DIR}/editproductcontroller.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_rs_inoutward PRIVATE ${CMAKE_CURRENT_LIST_DIR})
