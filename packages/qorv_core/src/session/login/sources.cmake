target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/loginmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/company.h
    ${CMAKE_CURRENT_LIST_DIR}/loginresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/loginrepository.h ${CMAKE_CURRENT_LIST_DIR}/loginrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/login.h ${CMAKE_CURRENT_LIST_DIR}/login.cpp
    ${CMAKE_CURRENT_LIST_DIR}/configcompany.h ${CMAKE_CURRENT_LIST_DIR}/configcompany.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gettoken.h ${CMAKE_CURRENT_LIST_DIR}/gettoken.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routelogin.h ${CMAKE_CURRENT_LIST_DIR}/routelogin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loginwidgetutils.h ${CMAKE_CURRENT_LIST_DIR}/loginwidgetutils.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
