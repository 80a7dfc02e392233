# The store form: its controller (the phone's "/detail_company" and the wide layout's panel).
target_sources(qorv_feat_company PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/detailscompanyctrl.h ${CMAKE_CURRENT_LIST_DIR}/detailscompanyctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/detailscompanyctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/detailscompanyctrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_company PRIVATE ${CMAKE_CURRENT_LIST_DIR})
