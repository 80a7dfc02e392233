target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/message.h ${CMAKE_CURRENT_LIST_DIR}/message.cpp
    ${CMAKE_CURRENT_LIST_DIR}/baseresponsepos.h
    ${CMAKE_CURRENT_LIST_DIR}/baseresponsebolist.h
    ${CMAKE_CURRENT_LIST_DIR}/baseresponsehive.h
    ${CMAKE_CURRENT_LIST_DIR}/baserequestlist.h
)
