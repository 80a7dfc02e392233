# The customer list: its tabs from the display configuration, the phone's contacts, the list's
# controller (phone list, and list beside the detail pane on a wider window).
target_sources(qorv_feat_customer PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/customertabs.h ${CMAKE_CURRENT_LIST_DIR}/customertabs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/contactbook.h ${CMAKE_CURRENT_LIST_DIR}/contactbook.cpp
    ${CMAKE_CURRENT_LIST_DIR}/customerctrl.h ${CMAKE_CURRENT_LIST_DIR}/customerctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/customerctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/customerctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/customerroute.h ${CMAKE_CURRENT_LIST_DIR}/customerroute.cpp
)
# The QML type registration names the controllers' headers alone.
target_include_directories(qorv_feat_customer PRIVATE ${CMAKE_CURRENT_LIST_DIR})
