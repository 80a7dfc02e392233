target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/storeconfigresponse.h
    ${CMAKE_CURRENT_LIST_DIR}/invoicepattern.h
    ${CMAKE_CURRENT_LIST_DIR}/ownerinforesponse.h
    ${CMAKE_CURRENT_LIST_DIR}/storeconfigrepository.h ${CMAKE_CURRENT_LIST_DIR}/storeconfigrepository.cpp
)
