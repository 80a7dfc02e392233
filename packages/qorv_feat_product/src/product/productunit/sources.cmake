# The units of a product: the form's units section, the conversion-unit page and the unit
# choice both share.
target_sources(qorv_feat_product PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unitchoice.h ${CMAKE_CURRENT_LIST_DIR}/unitchoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conversionunitlistmodel.h ${CMAKE_CURRENT_LIST_DIR}/conversionunitlistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unitofproductctrl.h ${CMAKE_CURRENT_LIST_DIR}/unitofproductctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unitofproductctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/unitofproductctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productunitctrl.h ${CMAKE_CURRENT_LIST_DIR}/productunitctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productunitctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/productunitctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selectunitsheet.h ${CMAKE_CURRENT_LIST_DIR}/selectunitsheet.cpp
)
# The QML type registration names each controller's header alone.
target_include_directories(qorv_feat_product PRIVATE ${CMAKE_CURRENT_LIST_DIR})
