target_sources(qorv_feat_print_config PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/printinfomodel.h ${CMAKE_CURRENT_LIST_DIR}/printinfomodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/previewrepository.h ${CMAKE_CURRENT_LIST_DIR}/previewrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptinput.h
    ${CMAKE_CURRENT_LIST_DIR}/receiptmodel.h ${CMAKE_CURRENT_LIST_DIR}/receiptmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptcapture.h ${CMAKE_CURRENT_LIST_DIR}/receiptcapture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptlayout.h ${CMAKE_CURRENT_LIST_DIR}/receiptlayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receiptqrcode.h ${CMAKE_CURRENT_LIST_DIR}/receiptqrcode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/previewlog.h ${CMAKE_CURRENT_LIST_DIR}/previewlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chosenprinter.h ${CMAKE_CURRENT_LIST_DIR}/chosenprinter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arealistmodel.h ${CMAKE_CURRENT_LIST_DIR}/arealistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/previewctrl.h ${CMAKE_CURRENT_LIST_DIR}/controller/previewctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller/previewctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/controller/previewctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/previewprintentry.h ${CMAKE_CURRENT_LIST_DIR}/previewprintentry.cpp
)
# Included by folder ("feat/preview/...") and, inside the folder, by file name; QML type
# registration includes the controllers by file name.
target_include_directories(qorv_feat_print_config PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(qorv_feat_print_config PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
