target_sources(qorv_shared_dep PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/inputcheck.h ${CMAKE_CURRENT_LIST_DIR}/inputcheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/numbertext.h ${CMAKE_CURRENT_LIST_DIR}/numbertext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quantityrules.h ${CMAKE_CURRENT_LIST_DIR}/quantityrules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dropdowngeometry.h ${CMAKE_CURRENT_LIST_DIR}/dropdowngeometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filterviews.h ${CMAKE_CURRENT_LIST_DIR}/filterviews.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rightshiftkey.h ${CMAKE_CURRENT_LIST_DIR}/rightshiftkey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/insets.h ${CMAKE_CURRENT_LIST_DIR}/insets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qorvinputtextmodel.h ${CMAKE_CURRENT_LIST_DIR}/qorvinputtextmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qorvinputlabelmodel.h ${CMAKE_CURRENT_LIST_DIR}/qorvinputlabelmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qorvinputnumbermodel.h ${CMAKE_CURRENT_LIST_DIR}/qorvinputnumbermodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/numerickeyboardforeign.h
    ${CMAKE_CURRENT_LIST_DIR}/dropdowngeometrybridge.h ${CMAKE_CURRENT_LIST_DIR}/dropdowngeometrybridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quantityrulesbridge.h ${CMAKE_CURRENT_LIST_DIR}/quantityrulesbridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filterviewsbridge.h ${CMAKE_CURRENT_LIST_DIR}/filterviewsbridge.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_shared_dep PRIVATE ${CMAKE_CURRENT_LIST_DIR})
