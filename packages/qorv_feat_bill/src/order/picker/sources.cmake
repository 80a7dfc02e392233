# The product-group page and the customer picker of the selling screen, with the holders through
# which their sheets get their controllers.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/pickerlog.h ${CMAKE_CURRENT_LIST_DIR}/pickerlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/categoryctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/categoryctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/categoryctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/categoryctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/selectcustomerctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/selectcustomerctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/categoryholder.h ${CMAKE_CURRENT_LIST_DIR}/categoryholder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selectcustomerholder.h ${CMAKE_CURRENT_LIST_DIR}/selectcustomerholder.cpp
)
# QML type registration includes the controllers and the holders by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/controller)
