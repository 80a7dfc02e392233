# The member-card repositories: the kinds, and the upgrade policy.
target_sources(qorv_feat_tag PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tagurl.h ${CMAKE_CURRENT_LIST_DIR}/tagurl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagrepository.h ${CMAKE_CURRENT_LIST_DIR}/tagrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tagpolicyrepository.h ${CMAKE_CURRENT_LIST_DIR}/tagpolicyrepository.cpp
)
