# The home dashboard: the remembered order of its cards, the cards in display order and where
# the cards lead.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/chartordermanagement.h ${CMAKE_CURRENT_LIST_DIR}/chartordermanagement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/homechartlistmodel.h ${CMAKE_CURRENT_LIST_DIR}/homechartlistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chartnav.h ${CMAKE_CURRENT_LIST_DIR}/chartnav.cpp
    ${CMAKE_CURRENT_LIST_DIR}/homechartdashboard.h ${CMAKE_CURRENT_LIST_DIR}/homechartdashboard.cpp
)
# Included by folder ("dashboard/..."); QML type registration includes the classes by file name.
target_include_directories(qorv_feat_report PRIVATE ${CMAKE_CURRENT_LIST_DIR})
