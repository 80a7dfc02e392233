target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/datefiltermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/timefilterdatetimeext.h ${CMAKE_CURRENT_LIST_DIR}/timefilterdatetimeext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shareddatefilter.h
    ${CMAKE_CURRENT_LIST_DIR}/datefiltermanager.h ${CMAKE_CURRENT_LIST_DIR}/datefiltermanager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datefiltercontroller.h ${CMAKE_CURRENT_LIST_DIR}/datefiltercontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datefilterviews.h ${CMAKE_CURRENT_LIST_DIR}/datefilterviews.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
