# Files of src/home, added to tillora_app (target_sources).
target_sources(tillora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/choice.h ${CMAKE_CURRENT_LIST_DIR}/homeimageutils.h
    ${CMAKE_CURRENT_LIST_DIR}/servicetilemodel.h ${CMAKE_CURRENT_LIST_DIR}/servicetilemodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/onreportcallback.h ${CMAKE_CURRENT_LIST_DIR}/chartcallback.h
    ${CMAKE_CURRENT_LIST_DIR}/shiftinputmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/shiftinputmoneyctrl.h ${CMAKE_CURRENT_LIST_DIR}/shiftinputmoneymixin.h
    ${CMAKE_CURRENT_LIST_DIR}/homectrl.h ${CMAKE_CURRENT_LIST_DIR}/homectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/homepagectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/homepagectrlimp.cpp
)
# QML type registration includes these headers by file name.
target_include_directories(tillora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
