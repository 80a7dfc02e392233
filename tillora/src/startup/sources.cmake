# Files of src/startup, added to tillora_app (target_sources): the window's start-up rule, the
# tap that closes the on-screen keyboard and the start-up benchmark's marker.
target_sources(tillora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/windowsetup.h ${CMAKE_CURRENT_LIST_DIR}/windowsetup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unfocustap.h ${CMAKE_CURRENT_LIST_DIR}/unfocustap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qmlmodules.h
    ${CMAKE_CURRENT_LIST_DIR}/startupprobe.h ${CMAKE_CURRENT_LIST_DIR}/startupprobe.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(tillora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
