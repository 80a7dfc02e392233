target_sources(qorv_feat_setting PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/devicenameroutes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/devicenamerepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/devicenamerepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/devicenamectrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/devicenamectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/devicenamectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/devicenamectrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/devicenameholder.h ${CMAKE_CURRENT_LIST_DIR}/controller/devicenameholder.cpp
)
target_include_directories(qorv_feat_setting PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_setting PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
