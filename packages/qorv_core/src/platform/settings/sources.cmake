target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/appsettings.h ${CMAKE_CURRENT_LIST_DIR}/appsettings.cpp
)
qt_add_resources(qorv_core "qorv_core_settings" PREFIX "/qorv/settings" BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${CMAKE_CURRENT_LIST_DIR}/tillora.ini)
