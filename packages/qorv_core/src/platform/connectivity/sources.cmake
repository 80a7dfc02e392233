# The machine's connectivity and the back-end probe, and the watcher that keeps the offline state
# the application shows.
target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/connectivitysource.h ${CMAKE_CURRENT_LIST_DIR}/connectivitysource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/configtillora.h ${CMAKE_CURRENT_LIST_DIR}/configtillora.cpp
)
