# Report records: the shared query, the answers of the eight report endpoints, the chart points
# and the money texts of the report views.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reportnumbertext.h ${CMAKE_CURRENT_LIST_DIR}/reportnumbertext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportparamsrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/producthotsalesstats.h
    ${CMAKE_CURRENT_LIST_DIR}/reportresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/revenuebyproductresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/stockresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/reportinventorycommonstats.h
    ${CMAKE_CURRENT_LIST_DIR}/reportproductprofitstats.h
    ${CMAKE_CURRENT_LIST_DIR}/chartdata.h
    ${CMAKE_CURRENT_LIST_DIR}/moneyformat.h ${CMAKE_CURRENT_LIST_DIR}/moneyformat.cpp
)
# QML type registration includes the money texts by file name.
target_include_directories(qorv_feat_report PRIVATE ${CMAKE_CURRENT_LIST_DIR})
