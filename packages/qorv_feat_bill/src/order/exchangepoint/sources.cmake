# The exchange of a member's card points for card money: the sheet's controller and the flow the
# create-order screen starts.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/exchangepointlog.h ${CMAKE_CURRENT_LIST_DIR}/exchangepointlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/exchangepointctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/exchangepointctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/exchangepointctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/exchangepointctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exchangepoint.h ${CMAKE_CURRENT_LIST_DIR}/exchangepoint.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
