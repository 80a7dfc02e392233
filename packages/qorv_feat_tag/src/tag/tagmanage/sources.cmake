# The member-card management screen: its tabs (the kind list, the upgrade policy) and the
# controllers it makes for them.
target_sources(qorv_feat_tag PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tagfiltermodel.h
    ${CMAKE_CURRENT_LIST_DIR}/tagmanagectrl.h ${CMAKE_CURRENT_LIST_DIR}/tagmanagectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagmanagectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/tagmanagectrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_tag PRIVATE ${CMAKE_CURRENT_LIST_DIR})
