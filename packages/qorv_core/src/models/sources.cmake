# Records the core's own repositories and value tables need, shared with qorv_shared_dep (which
# includes them as "models/<name>.h", as before they moved here), and the generic list model of
# records that QML shows.
target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/recordlistmodel.h ${CMAKE_CURRENT_LIST_DIR}/recordlistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/enumcodes.h
    ${CMAKE_CURRENT_LIST_DIR}/vatmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/shiftstatusenum.h
    ${CMAKE_CURRENT_LIST_DIR}/shiftcheckmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/shiftdetailmodel.h ${CMAKE_CURRENT_LIST_DIR}/shiftdetailmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/openshiftrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/closeshiftrequest.h
)
# QML type registration includes the list model's header by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
