# Files of src/tools, added to tillora_app (target_sources).
target_sources(tillora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/envswitchersheet.h ${CMAKE_CURRENT_LIST_DIR}/envswitchersheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/diolog.h ${CMAKE_CURRENT_LIST_DIR}/diolog.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(tillora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
