# The card history of a customer: its controller (points and money lists) and QML's door to it.
target_sources(qorv_feat_customer PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tabhistoryctrl.h ${CMAKE_CURRENT_LIST_DIR}/tabhistoryctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tabhistoryctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/tabhistoryctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/customerhistorypanes.h ${CMAKE_CURRENT_LIST_DIR}/customerhistorypanes.cpp
)
# The QML type registration names the controllers' headers alone.
target_include_directories(qorv_feat_customer PRIVATE ${CMAKE_CURRENT_LIST_DIR})
