# Files of src/startup, added to tillora_app (target_sources): the window's start-up rule, the
# tap that closes the on-screen keyboard, the work put off until the first page is on the screen,
# what the platform loads on workers meanwhile, and the start-up benchmark's marker.
target_sources(tillora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/windowsetup.h ${CMAKE_CURRENT_LIST_DIR}/windowsetup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unfocustap.h ${CMAKE_CURRENT_LIST_DIR}/unfocustap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qmlmodules.h
    ${CMAKE_CURRENT_LIST_DIR}/startupprobe.h ${CMAKE_CURRENT_LIST_DIR}/startupprobe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nextframe.h ${CMAKE_CURRENT_LIST_DIR}/nextframe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deferredstart.h ${CMAKE_CURRENT_LIST_DIR}/deferredstart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platformwarmup.h ${CMAKE_CURRENT_LIST_DIR}/platformwarmup.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(tillora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
