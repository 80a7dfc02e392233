# Files of src/frame, added to tillora_app (target_sources).
target_sources(tillora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/framelog.h ${CMAKE_CURRENT_LIST_DIR}/framelog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frametabs.h ${CMAKE_CURRENT_LIST_DIR}/frametabs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frametabmodel.h ${CMAKE_CURRENT_LIST_DIR}/frametabmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frameneighbours.h ${CMAKE_CURRENT_LIST_DIR}/frameneighbours.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pagebuildercontroller.h ${CMAKE_CURRENT_LIST_DIR}/pagebuildercontroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frameroute.h ${CMAKE_CURRENT_LIST_DIR}/frameroute.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(tillora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
