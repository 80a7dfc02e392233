target_sources(qorv_shared_dep PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/customerparam.h
    ${CMAKE_CURRENT_LIST_DIR}/customerresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/customerqueryrepository.h ${CMAKE_CURRENT_LIST_DIR}/customerqueryrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bottomsheetlistsearchcontroller.h ${CMAKE_CURRENT_LIST_DIR}/bottomsheetlistsearchcontroller.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_shared_dep PRIVATE ${CMAKE_CURRENT_LIST_DIR})
