target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/valuetag.h
    ${CMAKE_CURRENT_LIST_DIR}/binarywriter.h ${CMAKE_CURRENT_LIST_DIR}/binarywriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/binaryreader.h ${CMAKE_CURRENT_LIST_DIR}/binaryreader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/typeadapter.h
    ${CMAKE_CURRENT_LIST_DIR}/adapterregistry.h ${CMAKE_CURRENT_LIST_DIR}/adapterregistry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storedfield.h
    ${CMAKE_CURRENT_LIST_DIR}/recordadapter.h
    ${CMAKE_CURRENT_LIST_DIR}/boxkey.h ${CMAKE_CURRENT_LIST_DIR}/boxkey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxcipher.h ${CMAKE_CURRENT_LIST_DIR}/boxcipher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storeerror.h
    ${CMAKE_CURRENT_LIST_DIR}/storedatabase.h ${CMAKE_CURRENT_LIST_DIR}/storedatabase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storelog.h ${CMAKE_CURRENT_LIST_DIR}/storelog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/box.h ${CMAKE_CURRENT_LIST_DIR}/box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/localstore.h ${CMAKE_CURRENT_LIST_DIR}/localstore.cpp
)
