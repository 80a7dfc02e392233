target_sources(dio_log_qorv PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qorvdiologinterceptor.h ${CMAKE_CURRENT_LIST_DIR}/qorvdiologinterceptor.cpp
)
