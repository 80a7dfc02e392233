# The document list: its tabs, its period and day texts, its rows and its controller.
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/warehousetabs.h ${CMAKE_CURRENT_LIST_DIR}/warehousetabs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/warehouseperiod.h ${CMAKE_CURRENT_LIST_DIR}/warehouseperiod.cpp
    ${CMAKE_CURRENT_LIST_DIR}/warehousedaymodel.h ${CMAKE_CURRENT_LIST_DIR}/warehousedaymodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/warehousectrl.h ${CMAKE_CURRENT_LIST_DIR}/warehousectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/warehousectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/warehousectrlimp.cpp
)
# The QML type registration includes its headers by their bare names.
target_include_directories(qorv_feat_rs_inoutward PRIVATE ${CMAKE_CURRENT_LIST_DIR})
