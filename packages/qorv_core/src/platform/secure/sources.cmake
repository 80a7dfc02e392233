target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/secretresult.h
    ${CMAKE_CURRENT_LIST_DIR}/securestore.h
    ${CMAKE_CURRENT_LIST_DIR}/securelog.h ${CMAKE_CURRENT_LIST_DIR}/securelog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keychainsecurestore.h ${CMAKE_CURRENT_LIST_DIR}/keychainsecurestore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memorysecurestore.h ${CMAKE_CURRENT_LIST_DIR}/memorysecurestore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fallbacksecurestore.h ${CMAKE_CURRENT_LIST_DIR}/fallbacksecurestore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxkeyprovider.h ${CMAKE_CURRENT_LIST_DIR}/boxkeyprovider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/securestorage.h ${CMAKE_CURRENT_LIST_DIR}/securestorage.cpp
)
