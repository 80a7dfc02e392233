target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/appcolors.h
    ${CMAKE_CURRENT_LIST_DIR}/textstyle.h
    ${CMAKE_CURRENT_LIST_DIR}/theme.h ${CMAKE_CURRENT_LIST_DIR}/theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appstr.h ${CMAKE_CURRENT_LIST_DIR}/appstr.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(qorv_core PRIVATE ${CMAKE_CURRENT_LIST_DIR})
