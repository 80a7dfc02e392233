# The ordering of the member-card kinds: its controller and its rows.
target_sources(qorv_feat_tag PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tagsortlistmodel.h ${CMAKE_CURRENT_LIST_DIR}/tagsortlistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagsortctrl.h ${CMAKE_CURRENT_LIST_DIR}/tagsortctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagsortctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/tagsortctrlimp.cpp
)
# Included by folder ("tagsort/..."); QML type registration includes the controller by file name.
target_include_directories(qorv_feat_tag PRIVATE ${CMAKE_CURRENT_LIST_DIR})
