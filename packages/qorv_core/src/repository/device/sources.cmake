target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/devicerequest.h
    ${CMAKE_CURRENT_LIST_DIR}/deviceresponse.h ${CMAKE_CURRENT_LIST_DIR}/deviceresponse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/devicerepository.h ${CMAKE_CURRENT_LIST_DIR}/devicerepository.cpp
)
