target_sources(qorv_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/notifierlog.h ${CMAKE_CURRENT_LIST_DIR}/notifierlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktopnotification.h
    ${CMAKE_CURRENT_LIST_DIR}/notificationtext.h ${CMAKE_CURRENT_LIST_DIR}/notificationtext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notifier.h ${CMAKE_CURRENT_LIST_DIR}/notifier.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dbusnotifier.h ${CMAKE_CURRENT_LIST_DIR}/dbusnotifier.cpp
    ${CMAKE_CURRENT_LIST_DIR}/traynotifier.h ${CMAKE_CURRENT_LIST_DIR}/traynotifier.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordingnotifier.h ${CMAKE_CURRENT_LIST_DIR}/recordingnotifier.cpp
)
