# The invoice's PDF view and its files: the day's PDF and the shared image.
target_sources(qorv_feat_invoice PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/invoicefiles.h ${CMAKE_CURRENT_LIST_DIR}/invoicefiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoiceviewcontroller.h ${CMAKE_CURRENT_LIST_DIR}/invoiceviewcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoiceviewcontrollerimp.h ${CMAKE_CURRENT_LIST_DIR}/invoiceviewcontrollerimp.cpp
)
# The QML type registrations name the headers by file name.
target_include_directories(qorv_feat_invoice PRIVATE ${CMAKE_CURRENT_LIST_DIR})
