target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/sessionkeys.h
    ${CMAKE_CURRENT_LIST_DIR}/sessionlog.h ${CMAKE_CURRENT_LIST_DIR}/sessionlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appbox.h ${CMAKE_CURRENT_LIST_DIR}/appbox.cpp
)
