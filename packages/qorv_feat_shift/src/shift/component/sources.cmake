# The shift money sheet (opening and closing cash with a note), shared with the home screen.
target_sources(qorv_feat_shift PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shiftinputmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/shiftinputmoneyctrl.h ${CMAKE_CURRENT_LIST_DIR}/shiftinputmoneyctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shiftinputmoneymixin.h ${CMAKE_CURRENT_LIST_DIR}/shiftinputmoneymixin.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_shift PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# What the shift screens show of a shift (one record for a row, the detail and their texts).
target_sources(qorv_feat_shift PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shiftview.h ${CMAKE_CURRENT_LIST_DIR}/shiftview.cpp
)
