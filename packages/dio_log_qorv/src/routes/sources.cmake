target_sources(dio_log_qorv PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/routepagediolog.h ${CMAKE_CURRENT_LIST_DIR}/routepagediolog.cpp
)
