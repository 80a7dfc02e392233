target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/lastcompany.h
    ${CMAKE_CURRENT_LIST_DIR}/lastuser.h
    ${CMAKE_CURRENT_LIST_DIR}/lastcompanyadapter.h
    ${CMAKE_CURRENT_LIST_DIR}/lastuseradapter.h
    ${CMAKE_CURRENT_LIST_DIR}/sessionadapters.h ${CMAKE_CURRENT_LIST_DIR}/sessionadapters.cpp
)
