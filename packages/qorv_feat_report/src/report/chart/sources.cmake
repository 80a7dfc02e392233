# The chart controllers: the session's report period, their base, the five dashboard controllers,
# the period buttons' controller, the dashboard's controller and the door QML finds them through.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reportperiod.h ${CMAKE_CURRENT_LIST_DIR}/reportperiod.cpp
    ${CMAKE_CURRENT_LIST_DIR}/basechartcontroller.h ${CMAKE_CURRENT_LIST_DIR}/basechartcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flatchartcontroller.h ${CMAKE_CURRENT_LIST_DIR}/flatchartcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linechartcontroller.h ${CMAKE_CURRENT_LIST_DIR}/linechartcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/piechartcontroller.h ${CMAKE_CURRENT_LIST_DIR}/piechartcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productchartcontroller.h ${CMAKE_CURRENT_LIST_DIR}/productchartcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stockchartcontroller.h ${CMAKE_CURRENT_LIST_DIR}/stockchartcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chartfiltercontroller.h ${CMAKE_CURRENT_LIST_DIR}/chartfiltercontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chartcontroller.h ${CMAKE_CURRENT_LIST_DIR}/chartcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportcharts.h ${CMAKE_CURRENT_LIST_DIR}/reportcharts.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_report PRIVATE ${CMAKE_CURRENT_LIST_DIR})
