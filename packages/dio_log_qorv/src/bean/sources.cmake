target_sources(dio_log_qorv PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/erroptions.h
    ${CMAKE_CURRENT_LIST_DIR}/logformdata.h
    ${CMAKE_CURRENT_LIST_DIR}/netoptions.h
    ${CMAKE_CURRENT_LIST_DIR}/reqoptions.h
    ${CMAKE_CURRENT_LIST_DIR}/resoptions.h
)
