target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/mqttlog.h ${CMAKE_CURRENT_LIST_DIR}/mqttlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mqttconnectoptions.h
    ${CMAKE_CURRENT_LIST_DIR}/mqttclient.h ${CMAKE_CURRENT_LIST_DIR}/mqttclient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mqttclientid.h ${CMAKE_CURRENT_LIST_DIR}/mqttclientid.cpp
)
