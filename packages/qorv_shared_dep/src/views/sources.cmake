target_sources(qorv_shared_dep PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/connectionbanner.h ${CMAKE_CURRENT_LIST_DIR}/connectionbanner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheetgeometry.h ${CMAKE_CURRENT_LIST_DIR}/sheetgeometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/searchdebounce.h ${CMAKE_CURRENT_LIST_DIR}/searchdebounce.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vatsheetstate.h ${CMAKE_CURRENT_LIST_DIR}/vatsheetstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/showpopupqml.h ${CMAKE_CURRENT_LIST_DIR}/showpopupqml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utilwidget.h ${CMAKE_CURRENT_LIST_DIR}/utilwidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utilwidgetbridge.h ${CMAKE_CURRENT_LIST_DIR}/utilwidgetbridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datetimepicker.h ${CMAKE_CURRENT_LIST_DIR}/datetimepicker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datepickerstate.h ${CMAKE_CURRENT_LIST_DIR}/datepickerstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datetimepickerbridge.h ${CMAKE_CURRENT_LIST_DIR}/datetimepickerbridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/timepickerstate.h ${CMAKE_CURRENT_LIST_DIR}/timepickerstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calendarpicker.h ${CMAKE_CURRENT_LIST_DIR}/calendarpicker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calendarpickerbridge.h ${CMAKE_CURRENT_LIST_DIR}/calendarpickerbridge.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_shared_dep PRIVATE ${CMAKE_CURRENT_LIST_DIR})
