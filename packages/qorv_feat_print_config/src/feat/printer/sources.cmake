target_sources(qorv_feat_print_config PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/printresult.h
    ${CMAKE_CURRENT_LIST_DIR}/printerlog.h ${CMAKE_CURRENT_LIST_DIR}/printerlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/monoraster.h ${CMAKE_CURRENT_LIST_DIR}/monoraster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/escposjob.h ${CMAKE_CURRENT_LIST_DIR}/escposjob.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printeraddress.h ${CMAKE_CURRENT_LIST_DIR}/printeraddress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/firstsignal.h
    ${CMAKE_CURRENT_LIST_DIR}/printertransport.h ${CMAKE_CURRENT_LIST_DIR}/printertransport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lantransport.h ${CMAKE_CURRENT_LIST_DIR}/lantransport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bluetoothtransport.h ${CMAKE_CURRENT_LIST_DIR}/bluetoothtransport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptprint.h ${CMAKE_CURRENT_LIST_DIR}/receiptprint.cpp
)
# Bluetooth printing goes through Qt Bluetooth where the module is installed (scripts/setup
# installs it); a build without it has a link that reports no adapter. GLOBAL: the static
# library hands the link on to every program that links it, in other folders.
find_package(Qt6 6.4 QUIET COMPONENTS Bluetooth GLOBAL)
if(Qt6Bluetooth_FOUND)
    target_sources(qorv_feat_print_config PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qtbluetoothlink.cpp)
    target_link_libraries(qorv_feat_print_config PRIVATE Qt6::Bluetooth)
else()
    target_sources(qorv_feat_print_config PRIVATE ${CMAKE_CURRENT_LIST_DIR}/nobluetoothlink.cpp)
endif()
target_link_libraries(qorv_feat_print_config PUBLIC Qt6::Gui Qt6::Network QCoro6::Core QCoro6::Network)
# Included by folder ("feat/printer/...") and, inside the folder, by file name.
target_include_directories(qorv_feat_print_config PUBLIC ${CMAKE_CURRENT_LIST_DIR})
