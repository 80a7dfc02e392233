target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/requestmethod.h
    ${CMAKE_CURRENT_LIST_DIR}/requestdata.h
    ${CMAKE_CURRENT_LIST_DIR}/apiurl.h
    ${CMAKE_CURRENT_LIST_DIR}/baserequest.h ${CMAKE_CURRENT_LIST_DIR}/baserequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/baserepository.h ${CMAKE_CURRENT_LIST_DIR}/baserepository.cpp
)
