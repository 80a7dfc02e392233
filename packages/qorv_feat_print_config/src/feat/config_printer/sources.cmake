target_sources(qorv_feat_print_config PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/model/printermodel.h ${CMAKE_CURRENT_LIST_DIR}/model/printermodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/printerrequests.h
    ${CMAKE_CURRENT_LIST_DIR}/model/printerinput.h ${CMAKE_CURRENT_LIST_DIR}/model/printerinput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repository/printerrepository.h ${CMAKE_CURRENT_LIST_DIR}/repository/printerrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/listprinterctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/listprinterctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/listprinterctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/listprinterctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/detailprinterctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/detailprinterctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/detailprinterctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/detailprinterctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printerchoice.h ${CMAKE_CURRENT_LIST_DIR}/printerchoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model/bluetoothprinter.h
    ${CMAKE_CURRENT_LIST_DIR}/bluetoothdiscovery.h
    ${CMAKE_CURRENT_LIST_DIR}/controller/scanbluetoothctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/scanbluetoothctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/scanbluetoothctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/scanbluetoothctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/createprinterctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/createprinterctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/createprinterctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/createprinterctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createprinterpages.h ${CMAKE_CURRENT_LIST_DIR}/createprinterpages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/detailprinterholder.h ${CMAKE_CURRENT_LIST_DIR}/controller/detailprinterholder.cpp
)
# The Bluetooth scan goes through Qt Bluetooth where the printer folder found it; a build without
# it has a discovery that finds nothing.
if(TARGET Qt6::Bluetooth)
    target_sources(qorv_feat_print_config PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qtbluetoothdiscovery.cpp)
else()
    target_sources(qorv_feat_print_config PRIVATE ${CMAKE_CURRENT_LIST_DIR}/nobluetoothdiscovery.cpp)
endif()
# Included by folder ("model/...", "controller/..."); QML type registration includes the
# controllers by file name.
target_include_directories(qorv_feat_print_config PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_print_config PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
