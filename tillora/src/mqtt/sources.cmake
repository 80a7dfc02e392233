target_sources(tillora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/mqttservicelog.h ${CMAKE_CURRENT_LIST_DIR}/mqttservicelog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shownotificationsmqtt.h ${CMAKE_CURRENT_LIST_DIR}/shownotificationsmqtt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mqttnotificationservice.h ${CMAKE_CURRENT_LIST_DIR}/mqttnotificationservice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mqttregistration.h ${CMAKE_CURRENT_LIST_DIR}/mqttregistration.cpp
)
