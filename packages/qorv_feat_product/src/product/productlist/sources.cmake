# The product lists of the product management page: the phone list, the tablet-and-desktop pane
# and the management pages' tabs.
target_sources(qorv_feat_product PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/productgroupchoicemodel.h ${CMAKE_CURRENT_LIST_DIR}/productgroupchoicemodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productlistload.h ${CMAKE_CURRENT_LIST_DIR}/productlistload.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productgroupsheet.h ${CMAKE_CURRENT_LIST_DIR}/productgroupsheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productctrl.h ${CMAKE_CURRENT_LIST_DIR}/productctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/productctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productwindowctrl.h ${CMAKE_CURRENT_LIST_DIR}/productwindowctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productwindowctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/productwindowctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/producttabs.h ${CMAKE_CURRENT_LIST_DIR}/producttabs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productmanagectrl.h ${CMAKE_CURRENT_LIST_DIR}/productmanagectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productmanagectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/productmanagectrlimp.cpp
)
# The QML type registration names the controllers' headers alone.
target_include_directories(qorv_feat_product PRIVATE ${CMAKE_CURRENT_LIST_DIR})
