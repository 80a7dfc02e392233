# The upgrade-policy screen: its controller, its rows and the upgrade types.
target_sources(qorv_feat_tag PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tagcollection.h ${CMAKE_CURRENT_LIST_DIR}/tagcollection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagconditionlistmodel.h ${CMAKE_CURRENT_LIST_DIR}/tagconditionlistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagpolicyctrl.h ${CMAKE_CURRENT_LIST_DIR}/tagpolicyctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagpolicyctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/tagpolicyctrlimp.cpp
)
# Included by folder ("tagpolicy/..."); QML type registration includes the controller by file name.
target_include_directories(qorv_feat_tag PRIVATE ${CMAKE_CURRENT_LIST_DIR})
