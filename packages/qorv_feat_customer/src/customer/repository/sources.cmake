# The customer repository and the outside company lookup's settings.
target_sources(qorv_feat_customer PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/companyinfoservice.h ${CMAKE_CURRENT_LIST_DIR}/companyinfoservice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/customerrepository.h ${CMAKE_CURRENT_LIST_DIR}/customerrepository.cpp
)
