target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/currencyformat.h ${CMAKE_CURRENT_LIST_DIR}/currencyformat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/currencyutils.h ${CMAKE_CURRENT_LIST_DIR}/currencyutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/convertdecimal.h ${CMAKE_CURRENT_LIST_DIR}/convertdecimal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stringutils.h ${CMAKE_CURRENT_LIST_DIR}/stringutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appconfig.h ${CMAKE_CURRENT_LIST_DIR}/appconfig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sharedimens.h ${CMAKE_CURRENT_LIST_DIR}/sharedimens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appdimens.h ${CMAKE_CURRENT_LIST_DIR}/appdimens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tapguard.h ${CMAKE_CURRENT_LIST_DIR}/tapguard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dateutils.h ${CMAKE_CURRENT_LIST_DIR}/dateutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/basicfunction.h ${CMAKE_CURRENT_LIST_DIR}/basicfunction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keyboard.h ${CMAKE_CURRENT_LIST_DIR}/keyboard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/customercode.h
    ${CMAKE_CURRENT_LIST_DIR}/promotiontypeenum.h ${CMAKE_CURRENT_LIST_DIR}/promotiontypeenum.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vouchertypeenum.h
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
