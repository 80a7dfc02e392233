# Topping groups: records, repository, the list and the form with its product sheet.
target_sources(qorv_feat_product PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/toppinggrouprequest.h ${CMAKE_CURRENT_LIST_DIR}/toppinggrouprequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toppinggroupresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/toppingpicklistmodel.h ${CMAKE_CURRENT_LIST_DIR}/toppingpicklistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/producttoppingrepository.h ${CMAKE_CURRENT_LIST_DIR}/producttoppingrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/producttoppingctrl.h ${CMAKE_CURRENT_LIST_DIR}/producttoppingctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/producttoppingctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/producttoppingctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/producttoppingdetailctrl.h ${CMAKE_CURRENT_LIST_DIR}/producttoppingdetailctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/producttoppingdetailctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/producttoppingdetailctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toppinggroupsheet.h ${CMAKE_CURRENT_LIST_DIR}/toppinggroupsheet.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_product PRIVATE ${CMAKE_CURRENT_LIST_DIR})
