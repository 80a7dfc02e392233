# The invoice list's filter sheet: its controller (presets and two date pickers).
target_sources(qorv_feat_invoice PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/filterctrl.h ${CMAKE_CURRENT_LIST_DIR}/filterctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filterctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/filterctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_invoice PRIVATE ${CMAKE_CURRENT_LIST_DIR})
