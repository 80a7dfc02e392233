target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/canceltoken.h ${CMAKE_CURRENT_LIST_DIR}/canceltoken.cpp
    ${CMAKE_CURRENT_LIST_DIR}/contentdecoder.h ${CMAKE_CURRENT_LIST_DIR}/contentdecoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/httpbody.h ${CMAKE_CURRENT_LIST_DIR}/httpbody.cpp
    ${CMAKE_CURRENT_LIST_DIR}/httpclient.h ${CMAKE_CURRENT_LIST_DIR}/httpclient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/httpfailure.h ${CMAKE_CURRENT_LIST_DIR}/httpfailure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/httpinterceptor.h
    ${CMAKE_CURRENT_LIST_DIR}/httpmethod.h
    ${CMAKE_CURRENT_LIST_DIR}/httpmultipart.h ${CMAKE_CURRENT_LIST_DIR}/httpmultipart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/httpquery.h ${CMAKE_CURRENT_LIST_DIR}/httpquery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/httprequest.h ${CMAKE_CURRENT_LIST_DIR}/httprequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/httpresponse.h ${CMAKE_CURRENT_LIST_DIR}/httpresponse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/httpresult.h
    ${CMAKE_CURRENT_LIST_DIR}/multipartencoder.h ${CMAKE_CURRENT_LIST_DIR}/multipartencoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/secretmask.h ${CMAKE_CURRENT_LIST_DIR}/secretmask.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uploaddevice.h ${CMAKE_CURRENT_LIST_DIR}/uploaddevice.cpp
)
# Requests name the application and its version ("Tillora/1.0.0").
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/httpclient.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TILLORA_USER_AGENT="${CMAKE_PROJECT_NAME}/${CMAKE_PROJECT_VERSION}")
# Compressed answers are inflated by the client itself (zlib comes with Qt's development files).
find_package(ZLIB REQUIRED GLOBAL) # GLOBAL: every target that links qorv_core links it too
target_link_libraries(qorv_core PRIVATE ZLIB::ZLIB)
