# The point-and-money sheet's controller.
target_sources(qorv_feat_customer PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/changepointcontroller.h ${CMAKE_CURRENT_LIST_DIR}/changepointcontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/changepointcontrollerimp.h ${CMAKE_CURRENT_LIST_DIR}/changepointcontrollerimp.cpp
)
# The QML type registrations name the headers by file name.
target_include_directories(qorv_feat_customer PRIVATE ${CMAKE_CURRENT_LIST_DIR})
