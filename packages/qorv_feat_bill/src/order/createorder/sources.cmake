target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/utils/createorderstate.h
    ${CMAKE_CURRENT_LIST_DIR}/utils/rounding.h ${CMAKE_CURRENT_LIST_DIR}/utils/rounding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/voucherutils.h ${CMAKE_CURRENT_LIST_DIR}/utils/voucherutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/lineutils.h ${CMAKE_CURRENT_LIST_DIR}/utils/lineutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utils/ordertotals.h ${CMAKE_CURRENT_LIST_DIR}/utils/ordertotals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/productvoucherrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/repository/createorderrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/createorderrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/createorderctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/createorderctrl.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_bill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
