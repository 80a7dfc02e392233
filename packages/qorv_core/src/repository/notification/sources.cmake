target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/notificationrepository.h ${CMAKE_CURRENT_LIST_DIR}/notificationrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mqttresponse.h
)
