# The report views' shared pieces: the share labels of the invoice doughnuts.
target_sources(qorv_feat_report PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reportshare.h ${CMAKE_CURRENT_LIST_DIR}/reportshare.cpp
)
# Included by folder ("components/..."); QML type registration includes the class by file name.
target_include_directories(qorv_feat_report PRIVATE ${CMAKE_CURRENT_LIST_DIR})
