# Files of src/setting, added to tillora_app (target_sources).
target_sources(tillora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/settingctrl.h
    ${CMAKE_CURRENT_LIST_DIR}/settingscreen.h
    ${CMAKE_CURRENT_LIST_DIR}/settingrow.h
    ${CMAKE_CURRENT_LIST_DIR}/settingctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/settingctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settingrepository.h ${CMAKE_CURRENT_LIST_DIR}/settingrepository.cpp
)
# The version line shows the project's version when the application sets none.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/settingctrlimp.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TILLORA_VERSION="${PROJECT_VERSION}")
# QML type registration includes these headers by file name.
target_include_directories(tillora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
