# The processing-area picker of the product form and of its conversion units.
target_sources(qorv_feat_product PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/productprocessingarearepository.h
    ${CMAKE_CURRENT_LIST_DIR}/productprocessingarearepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productprocessingareactrl.h ${CMAKE_CURRENT_LIST_DIR}/productprocessingareactrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/productprocessingareactrlimp.h
    ${CMAKE_CURRENT_LIST_DIR}/productprocessingareactrlimp.cpp
)
# The QML type registration names the controller's header alone.
target_include_directories(qorv_feat_product PRIVATE ${CMAKE_CURRENT_LIST_DIR})
