target_sources(qorv_shared_dep PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/connectionbanner.h ${CMAKE_CURRENT_LIST_DIR}/connectionbanner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheetgeometry.h ${CMAKE_CURRENT_LIST_DIR}/sheetgeometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/searchdebounce.h ${CMAKE_CURRENT_LIST_DIR}/searchdebounce.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vatsheetstate.h ${CMAKE_CURRENT_LIST_DIR}/vatsheetstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/showpopupqml.h ${CMAKE_CURRENT_LIST_DIR}/showpopupqml.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_shared_dep PRIVATE ${CMAKE_CURRENT_LIST_DIR})
