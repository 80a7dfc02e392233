target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/jsonwriter.h ${CMAKE_CURRENT_LIST_DIR}/jsonwriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jsontext.h ${CMAKE_CURRENT_LIST_DIR}/jsontext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/record.h ${CMAKE_CURRENT_LIST_DIR}/recordio.h ${CMAKE_CURRENT_LIST_DIR}/recordcopy.h
    ${CMAKE_CURRENT_LIST_DIR}/recordinbackground.h
    ${CMAKE_CURRENT_LIST_DIR}/nestinglimit.h
    ${CMAKE_CURRENT_LIST_DIR}/varianttypes.h ${CMAKE_CURRENT_LIST_DIR}/varianttypes.cpp
)
