# The offline order store: the offline records and their adapters, the seven boxes, and the
# writing and numbering of offline bills, the catalogue pulls and the offline reads.
target_sources(qorv_feat_bill PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/offlinelog.h ${CMAKE_CURRENT_LIST_DIR}/offlinelog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/offlineorderrecords.h
    ${CMAKE_CURRENT_LIST_DIR}/offlinecatalogrecords.h
    ${CMAKE_CURRENT_LIST_DIR}/offlinebillindex.h ${CMAKE_CURRENT_LIST_DIR}/offlinebillindex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxdatahiveimp.h ${CMAKE_CURRENT_LIST_DIR}/boxdatahiveimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/orderutilsdbrepository.h ${CMAKE_CURRENT_LIST_DIR}/orderutilsdbrepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createorderofflinerepository.h ${CMAKE_CURRENT_LIST_DIR}/createorderofflinerepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/offlinepulls.h ${CMAKE_CURRENT_LIST_DIR}/offlinepulls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/offlinesearchtext.h
    ${CMAKE_CURRENT_LIST_DIR}/offlinerepository.h ${CMAKE_CURRENT_LIST_DIR}/offlinerepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/offlinefromberepository.h ${CMAKE_CURRENT_LIST_DIR}/offlinefromberepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/offlinemapping.h ${CMAKE_CURRENT_LIST_DIR}/offlinemapping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/offlinemappers.h ${CMAKE_CURRENT_LIST_DIR}/offlinemappers.cpp
)
